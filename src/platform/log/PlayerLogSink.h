#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "platform/log/DebugLog.h"
#include "platform/log/LogFile.h"

namespace platform {

/// What the player should see of the debug log: every warning and error, one line each, on a console
/// stream ("name: warning: ...") and, with a time stamp and the process id, in a log file. Info lines
/// stay in the trace. Attaches itself for its lifetime.
class PlayerLogSink : public LogSink {
 public:
  PlayerLogSink(std::string name, std::ostream& console, LogFile file);
  ~PlayerLogSink() override;
  PlayerLogSink(const PlayerLogSink&) = delete;
  PlayerLogSink& operator=(const PlayerLogSink&) = delete;

  void write(LogLevel level, std::string_view message) override;

 private:
  std::string name_;
  std::ostream& console_;
  LogFile file_;
  /// The file's failure is told once, not on every line.
  bool fileFailed_ = false;
};

}  // namespace platform
