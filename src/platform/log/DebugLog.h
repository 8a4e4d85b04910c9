#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// Receives every debug-log line. Sinks are not owned by the log.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(LogLevel level, std::string_view message) = 0;
};

/// The engine's debug log: one process-wide list of sinks. With no sink attached lines go nowhere,
/// which keeps unit tests quiet unless they capture.
class DebugLog {
 public:
  static void info(std::string_view message);
  static void warning(std::string_view message);
  static void error(std::string_view message);
  static void write(LogLevel level, std::string_view message);

  static void addSink(LogSink* sink);
  static void removeSink(LogSink* sink);
};

/// Writes lines to standard error, prefixed by their level.
class StderrLogSink : public LogSink {
 public:
  void write(LogLevel level, std::string_view message) override;
};

/// Keeps every line in memory; attaches itself for its lifetime. For tests.
class CapturingLogSink : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string message;
  };

  CapturingLogSink();
  ~CapturingLogSink() override;
  CapturingLogSink(const CapturingLogSink&) = delete;
  CapturingLogSink& operator=(const CapturingLogSink&) = delete;

  void write(LogLevel level, std::string_view message) override;
  bool contains(std::string_view fragment) const;
  int count(std::string_view fragment) const;
  const std::vector<Line>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
};

std::string_view logLevelName(LogLevel level);

}  // namespace platform
