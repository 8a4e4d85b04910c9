/*
 * Fetches the current activity from the player class, takes its application context and passes
 * that with the message to a newly made popup object.
 */
#include "sdk/services/KestoNativeAlertAndroid.h"

#include "platform/native/AndroidJavaClass.h"
#include "platform/native/NativePlugins.h"

platform::AndroidJavaObject KestoNativeAlertAndroid::kestoPopup;

void KestoNativeAlertAndroid::showAlertBox(const std::string& msg) {
  const platform::AndroidJavaObject activity =
      platform::AndroidJavaClass(platform::kGamePlayerClass).GetStatic("currentActivity").asObject();
  const platform::AndroidJavaObject context = activity.Call("getApplicationContext").asObject();
  // Held in the static field, not a local, so the object outlives this call.
  kestoPopup = platform::AndroidJavaObject(platform::kNativePopupClass);
  kestoPopup.CallVoid("showAlertBox", platform::JavaObject(context), msg);
}
