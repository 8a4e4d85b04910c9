#pragma once

#include <string_view>

#include "platform/log/DebugLog.h"

namespace platform {

class Trace;

/// Copies every log line into the engine's trace, with its level as the event kind.
class TraceLogSink : public LogSink {
 public:
  explicit TraceLogSink(Trace& trace) : trace_(trace) {}
  void write(LogLevel level, std::string_view message) override;

 private:
  Trace& trace_;
};

}  // namespace platform
