/*
 * Forwards the message unchanged to the Android alert, so callers need not name the platform
 * class.
 */
#include "sdk/services/KestoNativeAlert.h"

#include "sdk/services/KestoNativeAlertAndroid.h"

void KestoNativeAlert::showAlertBox(const std::string& msg) {
  KestoNativeAlertAndroid::showAlertBox(msg);
}
