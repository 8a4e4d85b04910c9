/*
 * Registers showPopup as an operation under its own name; the operation sends a fixed test message
 * straight to the Android alert.
 */
#include "sdk/services/KestoNativePopup_Example.h"

#include "sdk/services/KestoNativeAlertAndroid.h"

void KestoNativePopup_Example::reflect(platform::TypeBuilder<KestoNativePopup_Example>& type) {
  type.operation("showPopup", &KestoNativePopup_Example::showPopup);
}

void KestoNativePopup_Example::showPopup() {
  KestoNativeAlertAndroid::showAlertBox(kTestMessage);
}
