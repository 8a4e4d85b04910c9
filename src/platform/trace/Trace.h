#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Time;

/// One observable event of a run: "[R G] kind: details".
struct TraceEvent {
  double realTime;
  double gameTime;
  std::string kind;
  std::string details;

  std::string format() const;
};

/// The first trace line that contains a fragment, as far as the trace can tell.
struct TraceMatch {
  std::optional<std::string> line;
  /// False when lines were forgotten before anything watched for the fragment: one of them may have held it.
  bool certain = true;
};

/// Everything a run shows or does that a test may want to see (scene loads, log lines, opened URLs,
/// sounds, ads, alerts...). Listeners see each event as it happens; the runner prints them there.
///
/// Memory stays bounded however long a run lasts: the trace keeps the most recent kRecentEvents events
/// and, for each fragment it was asked to watch, the first line since launch that contains it.
class Trace {
 public:
  static constexpr std::size_t kRecentEvents = 10000;

  explicit Trace(const Time& time) : time_(time) {}

  void emit(std::string_view kind, std::string details);
  /// The most recent events, oldest first; at most kRecentEvents.
  const std::deque<TraceEvent>& events() const { return recent_; }
  /// How many events have been emitted since launch, kept or not.
  std::uint64_t emitted() const { return emitted_; }
  /// From now on keeps the first line containing `fragment`, whatever else is forgotten; a line among
  /// the recent events counts.
  void watch(const std::string& fragment);
  /// The first line since launch that contains `fragment`: what a watch kept, else a search of the
  /// recent events.
  TraceMatch find(std::string_view fragment) const;
  /// True when some kept line contains `fragment`.
  bool contains(std::string_view fragment) const { return find(fragment).line.has_value(); }
  void addListener(std::function<void(const TraceEvent&)> listener) {
    listeners_.push_back(std::move(listener));
  }

 private:
  TraceMatch searchRecent(std::string_view fragment) const;
  void matchWatches(const TraceEvent& event);

  const Time& time_;
  std::deque<TraceEvent> recent_;
  std::uint64_t emitted_ = 0;
  std::map<std::string, TraceMatch, std::less<>> watches_;
  std::size_t unmatchedWatches_ = 0;
  std::vector<std::function<void(const TraceEvent&)>> listeners_;
};

}  // namespace platform
