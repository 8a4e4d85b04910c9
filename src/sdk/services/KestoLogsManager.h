#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The SDK's one switch for its diagnostics: messages reach the debug log as
/// "KestoLogsManager: SENDER: MESSAGE" only while the ads manager's `_KestoLogs` is on, read at the
/// moment of each call. The game's own scripts log directly and are not affected.
class KestoLogsManager : public platform::Component {
  SF_COMPONENT(KestoLogsManager)

 public:
  static void reflect(platform::TypeBuilder<KestoLogsManager>& type);

  /// The recorded logs manager; otherwise the first one in the loaded scenes, which is then recorded
  /// and kept across scene loads. Null when there is none.
  static KestoLogsManager* instance();

  /// `thisClass` is the sender's type name (a component's typeName(), a plain object's class name).
  void DebugLog(std::string_view thisClass, std::string_view logstring) const;
  void DebugLogError(std::string_view thisClass, std::string_view logsstring) const;

  /// What SDK code calls: writes through the current logs manager; nothing when there is none.
  static void Info(std::string_view sender, std::string_view message);
  static void Error(std::string_view sender, std::string_view message);

  /// Reads the switch, at each call. The ads manager, which holds it, sets this, so the logs that
  /// every SDK file writes know no ads code; unset, the switch reads off.
  static inline bool (*switchedOn)() = nullptr;

 private:
  static platform::Ref<KestoLogsManager> _instance;
};
