/*
 * Puts the player, activity, context and alert classes into the global registry, where game code
 * finds them by name. The activity is reached through a static field and the context through a
 * method on the activity. Alerts end up in the current engine's trace.
 */
#include "platform/native/NativePlugins.h"

#include "platform/core/Engine.h"
#include "platform/log/DebugLog.h"
#include "platform/native/JavaClassRegistry.h"
#include "platform/trace/Trace.h"

namespace platform {
namespace {

constexpr const char* kGetApplicationContext = "getApplicationContext";

/// The running activity and its application context: one of each per process, as on a phone.
JavaObject registerActivity(JavaClassRegistry& registry) {
  registry.addClass(kAppContextClass);
  registry.addMethod(kAppContextClass, kGetApplicationContext,
                     [](const JavaObject& self, const JavaArgs&) { return JavaValue(self); });
  // Created before the activity's method, which captures it, so repeated calls hand out the same
  // object and compare equal.
  const JavaObject context = JavaObject::create(kAppContextClass, {});

  registry.addClass(kGameActivityClass);
  registry.addMethod(kGameActivityClass, kGetApplicationContext,
                     [context](const JavaObject&, const JavaArgs&) { return JavaValue(context); });
  return JavaObject::create(kGameActivityClass, {});
}

JavaValue showAlertBox(const JavaObject&, const JavaArgs& args) {
  // isObject() alone would let a null object through, hence the isNull() test beside it.
  if (args.size() != 2 || args[0].isNull() || !args[0].isObject() || !args[1].isText()) {
    DebugLog::error("KestoNativePopup.showAlertBox: expected (application context, message text)");
    return {};
  }
  // With no current engine the alert is dropped without an error.
  if (Engine* engine = Engine::current()) engine->trace().emit("alert", args[1].asText());
  return {};
}

}  // namespace

void registerNativePlugins() {
  JavaClassRegistry& registry = JavaClassRegistry::global();
  const JavaObject activity = registerActivity(registry);
  registry.addClass(kGamePlayerClass);
  registry.addStaticField(kGamePlayerClass, "currentActivity", [activity] { return JavaValue(activity); });

  registry.addClass(kNativePopupClass);
  registry.addMethod(kNativePopupClass, "showAlertBox", showAlertBox);
}

}  // namespace platform
