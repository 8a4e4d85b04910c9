/*
 * Passes each log line to the sinks attached at that moment, in the order they were added. The
 * level helpers all go through DebugLog::write, and the sinks defined here either print the line
 * or keep it for later searching. The list holds plain pointers, so a sink must be removed before
 * it is destroyed, as CapturingLogSink does in its destructor.
 */
#include "platform/log/DebugLog.h"

#include <algorithm>
#include <iostream>

namespace platform {

namespace {
// Built on first use, so a sink attached during static initialisation finds the list ready.
std::vector<LogSink*>& sinks() {
  static std::vector<LogSink*> all;
  return all;
}
}  // namespace

void DebugLog::info(std::string_view message) {
  write(LogLevel::Info, message);
}
void DebugLog::warning(std::string_view message) {
  write(LogLevel::Warning, message);
}
void DebugLog::error(std::string_view message) {
  write(LogLevel::Error, message);
}

void DebugLog::write(LogLevel level, std::string_view message) {
  // A copy, so a sink may detach itself while being written to.
  const auto current = sinks();
  for (LogSink* sink : current) sink->write(level, message);
}

void DebugLog::addSink(LogSink* sink) {
  sinks().push_back(sink);
}

void DebugLog::removeSink(LogSink* sink) {
  // Erases every equal entry, so one call undoes repeated adds; an unknown sink changes nothing.
  std::erase(sinks(), sink);
}

std::string_view logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "log";
    case LogLevel::Warning: return "warn";
    case LogLevel::Error: return "error";
  }
  return "log";
}

void StderrLogSink::write(LogLevel level, std::string_view message) {
  std::cerr << logLevelName(level) << ": " << message << '\n';
}

CapturingLogSink::CapturingLogSink() {
  DebugLog::addSink(this);
}
CapturingLogSink::~CapturingLogSink() {
  DebugLog::removeSink(this);
}

void CapturingLogSink::write(LogLevel level, std::string_view message) {
  // The text is copied because the view need not outlive this call.
  lines_.push_back({level, std::string(message)});
}

bool CapturingLogSink::contains(std::string_view fragment) const {
  return count(fragment) > 0;
}

int CapturingLogSink::count(std::string_view fragment) const {
  // Counts lines, not occurrences: "a a" adds one for "a".
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.message.find(fragment) != std::string::npos;
  }));
}

}  // namespace platform
