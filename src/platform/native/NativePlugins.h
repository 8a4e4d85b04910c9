#pragma once

namespace platform {

/// The engine's own player class, whose static field "currentActivity" is the running activity.
inline constexpr const char* kGamePlayerClass = "com.squadfire.engine.GamePlayer";
/// The activity object's class and the class of the application context it hands out.
inline constexpr const char* kGameActivityClass = "com.squadfire.engine.GameActivity";
inline constexpr const char* kAppContextClass = "com.squadfire.engine.AppContext";
/// The maker's native alert plug-in and its one method ("showAlertBox"(context, message)).
inline constexpr const char* kNativePopupClass = "com.kesto.tarnel.kestonativepopup.KestoNativePopup";

/// Registers the bridged classes: the player class, the activity and its context, and the native alert
/// plug-in, whose alert shows as trace "alert: MESSAGE". Calling again is harmless.
void registerNativePlugins();

}  // namespace platform
