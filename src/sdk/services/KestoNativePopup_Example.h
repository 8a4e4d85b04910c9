#pragma once

#include "platform/core/Component.h"

/// A test button for the native alert.
class KestoNativePopup_Example : public platform::Component {
  SF_COMPONENT(KestoNativePopup_Example)

 public:
  static constexpr const char* kTestMessage = "This is testing message from vexa";

  static void reflect(platform::TypeBuilder<KestoNativePopup_Example>& type);

  void showPopup();
};
