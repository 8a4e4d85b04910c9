#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/trace/Trace.h"

namespace testing_support {

/// The trace's events of one kind, as "kind: details", in order.
inline std::vector<std::string> traceLines(const platform::Trace& trace, std::string_view kind) {
  std::vector<std::string> lines;
  for (const platform::TraceEvent& event : trace.events()) {
    if (event.kind == kind) lines.push_back(event.kind + ": " + event.details);
  }
  return lines;
}

}  // namespace testing_support
