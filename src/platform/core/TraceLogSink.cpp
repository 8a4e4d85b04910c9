/*
 * Passes each line to the trace's emit, the view copied into a string.
 */
#include "platform/core/TraceLogSink.h"

#include <string>

#include "platform/trace/Trace.h"

namespace platform {

void TraceLogSink::write(LogLevel level, std::string_view message) {
  trace_.emit(logLevelName(level), std::string(message));
}

}  // namespace platform
