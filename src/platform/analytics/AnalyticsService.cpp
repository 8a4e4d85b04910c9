/*
 * Records analytics events once start has accepted an API key. logEvent puts the text in a bounded
 * queue, emits it to the trace and then appends it to a file as one JSON line. A failed write does
 * not change logEvent's result.
 */
#include "platform/analytics/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/LaunchOptions.h"
#include "platform/log/DebugLog.h"
#include "platform/log/LogFile.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace platform {

AnalyticsService::AnalyticsService(Engine& engine) : engine_(engine) {}

AnalyticsService* AnalyticsService::current() {
  Engine* engine = Engine::current();
  return engine ? &engine->service<AnalyticsService>() : nullptr;
}

bool AnalyticsService::start(const std::string& apiKey, bool crashReporting, bool loggingEnabled,
                             AnalyticsLogLevel logLevel) {
  if (started_) {
    DebugLog::warning("AnalyticsService: already started; the second start is ignored");
    return false;
  }
  // A refused start leaves started_ empty, so a later call with a key can still succeed.
  if (apiKey.empty()) {
    DebugLog::error("AnalyticsService: cannot start without an API key");
    return false;
  }
  started_ = AnalyticsStartParameters{apiKey, crashReporting, loggingEnabled, logLevel};
  return true;
}

bool AnalyticsService::logEvent(const std::string& text) {
  if (!started_) return false;
  events_.push_back(text);
  // Each call adds one event, so dropping one is enough: the 10001st pushes out the first.
  if (events_.size() > kRecentEvents) events_.pop_front();
  engine_.trace().emit("analytics", text);
  append(text);
  return true;
}

void AnalyticsService::append(const std::string& text) {
  const std::optional<std::filesystem::path> file = eventsFile();
  if (!file) return;
  // Opened per event (a line is on disk as soon as it is logged), and bounded like a log: past
  // kEventsFileBytes the file becomes "<name>.1", the one before is dropped.
  const nlohmann::json line{{"event", text}, {"time", engine_.time().unscaledTime()}};
  // The replace handler turns invalid UTF-8 in the text into U+FFFD; the default strict handler
  // would throw out of logEvent. Indent -1 keeps the record on a single line.
  const std::string why = LogFile(*file, kEventsFileBytes, 1)
                              .append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  // The flag is never cleared, so one warning covers the life of the service, while later events
  // still try the file.
  if (!why.empty() && !writeFailureReported_) {
    writeFailureReported_ = true;
    DebugLog::warning("AnalyticsService: cannot write " + file->string() + " (" + why +
                      "); events are not kept on disk");
  }
}

std::optional<std::filesystem::path> AnalyticsService::eventsFile() const {
  const std::string dataDir = engine_.launchOptions().get("data-dir");
  // Without a data directory, append returns quietly and no warning is logged.
  if (dataDir.empty()) return std::nullopt;
  return std::filesystem::path(dataDir) / kEventsFileName;
}

}  // namespace platform
