#pragma once

#include <string>

#include "platform/native/AndroidJavaObject.h"

/// The native alert through the maker's Android plug-in.
class KestoNativeAlertAndroid {
 public:
  /// The plug-in object of the latest alert; replaced on every alert.
  static platform::AndroidJavaObject kestoPopup;

  /// Hands `msg` and the application context to a new plug-in object's "showAlertBox".
  static void showAlertBox(const std::string& msg);
};
