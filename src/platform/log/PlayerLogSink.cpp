/*
 * Shows warnings and errors on the console and appends them, stamped, to the log file. The
 * constructor attaches the sink and the destructor detaches it, so the console stream must outlive
 * it.
 */
#include "platform/log/PlayerLogSink.h"

#include <unistd.h>

#include <ctime>

#include "platform/text/SingleLine.h"

namespace platform {

namespace {

// Needs only two words because write drops Info before asking.
std::string_view levelWord(LogLevel level) {
  return level == LogLevel::Error ? "error" : "warning";
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return stamp;
}

}  // namespace

PlayerLogSink::PlayerLogSink(std::string name, std::ostream& console, LogFile file)
    : name_(std::move(name)), console_(console), file_(std::move(file)) {
  DebugLog::addSink(this);
}

PlayerLogSink::~PlayerLogSink() {
  DebugLog::removeSink(this);
}

void PlayerLogSink::write(LogLevel level, std::string_view message) {
  if (level == LogLevel::Info) return;
  const std::string text = singleLine(message);
  console_ << name_ << ": " << levelWord(level) << ": " << text << '\n' << std::flush;
  if (fileFailed_) return;
  // The process id tells apart lines that several runs interleave in one file.
  const std::string line =
      utcStamp() + " [" + std::to_string(::getpid()) + "] " + std::string(logLevelName(level)) + ": " + text;
  if (const std::string why = file_.append(line); !why.empty()) {
    // From here on lines go to the console only, for the rest of this sink's life.
    fileFailed_ = true;
    console_ << name_ << ": the log file " << file_.path().string() << " cannot be written (" << why << ")\n";
  }
}

}  // namespace platform
