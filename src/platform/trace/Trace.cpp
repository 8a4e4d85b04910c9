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
  TraceEvent event{time_.unscaledTime(), time_.time(), std::string(kind), std::move(details)};
  ++emitted_;
  for (const auto& listener : listeners_) listener(event);
  matchWatches(event);
  recent_.push_back(std::move(event));
  if (recent_.size() > kRecentEvents) recent_.pop_front();
}

void Trace::matchWatches(const TraceEvent& event) {
  // Most events meet no waiting watch: format only when one waits.
  if (unmatchedWatches_ == 0) return;
  const std::string line = event.format();
  for (auto& [fragment, match] : watches_) {
    if (match.line || line.find(fragment) == std::string::npos) continue;
    match.line = line;
    --unmatchedWatches_;
  }
}

void Trace::watch(const std::string& fragment) {
  if (watches_.contains(fragment)) return;
  const TraceMatch found = searchRecent(fragment);
  if (!found.line) ++unmatchedWatches_;
  watches_.emplace(fragment, found);
}

TraceMatch Trace::find(std::string_view fragment) const {
  if (const auto watched = watches_.find(fragment); watched != watches_.end()) return watched->second;
  return searchRecent(fragment);
}

TraceMatch Trace::searchRecent(std::string_view fragment) const {
  for (const TraceEvent& event : recent_)
    if (std::string line = event.format(); line.find(fragment) != std::string::npos)
      return {std::move(line), true};
  return {std::nullopt, emitted_ == recent_.size()};
}

}  // namespace platform
