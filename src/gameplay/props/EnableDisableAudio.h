#pragma once

#include "platform/core/Component.h"

/// On a sound object of a level: with the sound setting off, its audio source is switched off as the
/// object comes on, so level sounds respect the setting without asking the sound manager to play them.
class EnableDisableAudio : public platform::Component {
  SF_COMPONENT(EnableDisableAudio)

 public:
  static void reflect(platform::TypeBuilder<EnableDisableAudio>& type);

  void onEnable() override;
};
