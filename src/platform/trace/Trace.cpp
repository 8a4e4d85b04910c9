#include "platform/trace/Trace.h"

#include <cstdio>

#include "platform/text/SingleLine.h"
#include "platform/time/Time.h"

namespace platform {

std::string TraceEvent::format() const {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "[%.3f %.3f] ", realTime, gameTime);
  // One event, one line: what a script matches is what the trace prints.
  return stamp + singleLine(kind) + ": " + singleLine(details);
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

// Fragments are matched in the form lines are printed in, so one holding a line break still finds its line.
void Trace::watch(const std::string& fragment) {
  std::string printed = singleLine(fragment);
  if (watches_.contains(printed)) return;
  const TraceMatch found = searchRecent(printed);
  if (!found.line) ++unmatchedWatches_;
  watches_.emplace(std::move(printed), found);
}

TraceMatch Trace::find(std::string_view fragment) const {
  const std::string printed = singleLine(fragment);
  if (const auto watched = watches_.find(printed); watched != watches_.end()) return watched->second;
  return searchRecent(printed);
}

TraceMatch Trace::searchRecent(std::string_view fragment) const {
  for (const TraceEvent& event : recent_)
    if (std::string line = event.format(); line.find(fragment) != std::string::npos)
      return {std::move(line), true};
  return {std::nullopt, emitted_ == recent_.size()};
}

}  // namespace platform
