#pragma once

#include <functional>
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

/// Everything a run shows or does that a test may want to see (scene loads, log lines, opened URLs,
/// sounds, ads, alerts...). Kept since launch; listeners see each event as it happens.
class Trace {
 public:
  explicit Trace(const Time& time) : time_(time) {}

  void emit(std::string_view kind, std::string details);
  const std::vector<TraceEvent>& events() const { return events_; }
  /// True when some event's formatted line contains `fragment`.
  bool contains(std::string_view fragment) const;
  void addListener(std::function<void(const TraceEvent&)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  const Time& time_;
  std::vector<TraceEvent> events_;
  std::vector<std::function<void(const TraceEvent&)>> listeners_;
};

}  // namespace platform
