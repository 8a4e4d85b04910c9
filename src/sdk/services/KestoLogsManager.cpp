/*
 * Writes SDK diagnostics to the debug log, gated by a switch that is read at each call. The static
 * entry points look up the current component and forward to its member functions, which test the
 * switch before they build the line. A message is therefore dropped silently when no component is
 * found, when the switch function is unset or when it returns false.
 */
#include "sdk/services/KestoLogsManager.h"

#include <string>

#include "platform/log/DebugLog.h"
#include "sdk/SdkInstance.h"

namespace {

std::string formatted(std::string_view sender, std::string_view message) {
  std::string line = "KestoLogsManager: ";
  line.append(sender).append(": ").append(message);
  return line;
}

}  // namespace

platform::Ref<KestoLogsManager> KestoLogsManager::_instance;

void KestoLogsManager::reflect(platform::TypeBuilder<KestoLogsManager>&) {}

KestoLogsManager* KestoLogsManager::instance() {
  // The search runs only while nothing is recorded.
  if (_instance) return _instance.get();
  return findKeptInstance(_instance);
}

void KestoLogsManager::DebugLog(std::string_view thisClass, std::string_view logstring) const {
  if (switchedOn && switchedOn()) platform::DebugLog::info(formatted(thisClass, logstring));
}

void KestoLogsManager::DebugLogError(std::string_view thisClass, std::string_view logsstring) const {
  if (switchedOn && switchedOn()) platform::DebugLog::error(formatted(thisClass, logsstring));
}

void KestoLogsManager::Info(std::string_view sender, std::string_view message) {
  if (const KestoLogsManager* logs = instance()) logs->DebugLog(sender, message);
}

void KestoLogsManager::Error(std::string_view sender, std::string_view message) {
  if (const KestoLogsManager* logs = instance()) logs->DebugLogError(sender, message);
}
