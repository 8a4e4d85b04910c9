#include "platform/trace/Trace.h"

#include <cstdio>

#include "platform/time/Time.h"

namespace platform {

std::string TraceEvent::format() const {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "[%.3f %.3f] ", realTime, gameTime);
  return stamp + kind + ": " + details;
}

void Trace::emit(std::string_view kind, std::string details) {
  events_.push_back({time_.unscaledTime(), time_.time(), std::string(kind), std::move(details)});
  for (const auto& listener : listeners_) listener(events_.back());
}

bool Trace::contains(std::string_view fragment) const {
  for (const TraceEvent& event : events_)
    if (event.format().find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace platform
