#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/EngineService.h"

namespace platform {

class Engine;

enum class AnalyticsLogLevel { VERBOSE, DEBUG, INFO, WARN, ERROR };

/// What the analytics agent was started with.
struct AnalyticsStartParameters {
  std::string apiKey;
  bool crashReporting = false;
  bool loggingEnabled = false;
  AnalyticsLogLevel logLevel = AnalyticsLogLevel::INFO;
};

/// The analytics agent, one per engine. Once started, every event goes to the trace
/// ("analytics: TEXT") and, when the launch option "data-dir" is set, as one JSON line
/// {"event": TEXT, "time": REAL_SECONDS} to DATA_DIR/analytics-events.jsonl, which keeps at most
/// kEventsFileBytes (the older lines move to analytics-events.jsonl.1, whose older ones are dropped).
/// A file that cannot be written is reported once as a warning; events still reach the trace.
class AnalyticsService : public EngineService {
 public:
  static constexpr const char* kEventsFileName = "analytics-events.jsonl";
  static constexpr std::size_t kRecentEvents = 10000;
  static constexpr std::uintmax_t kEventsFileBytes = std::uintmax_t{1024} * 1024;

  explicit AnalyticsService(Engine& engine);

  /// The running engine's agent; null when no engine runs.
  static AnalyticsService* current();

  /// Starts the agent; false (logged) for an empty key or when it was already started.
  bool start(const std::string& apiKey, bool crashReporting, bool loggingEnabled, AnalyticsLogLevel logLevel);
  bool isStarted() const { return started_.has_value(); }
  /// What start() was given; none before a successful start.
  const std::optional<AnalyticsStartParameters>& startParameters() const { return started_; }

  /// Reports an event; false (and nothing recorded) before start.
  bool logEvent(const std::string& text);
  /// The events reported since start, oldest first: the last kRecentEvents of them, so that a long run
  /// keeps bounded memory (the printed trace has every one).
  const std::deque<std::string>& events() const { return events_; }

 private:
  void append(const std::string& text);
  std::optional<std::filesystem::path> eventsFile() const;

  Engine& engine_;
  std::optional<AnalyticsStartParameters> started_;
  std::deque<std::string> events_;
  bool writeFailureReported_ = false;
};

}  // namespace platform
