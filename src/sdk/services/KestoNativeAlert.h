#pragma once

#include <string>

/// Shows a message in the phone's own dialog; the call returns at once and gets no answer.
class KestoNativeAlert {
 public:
  static void showAlertBox(const std::string& msg);
};
