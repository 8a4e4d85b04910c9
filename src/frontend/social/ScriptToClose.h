#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Closes something a while (game time) after its object starts: `panel` when `offpanel` is set,
/// otherwise its parent, showing the parent's second child in its place.
class ScriptToClose : public platform::Component {
  SF_COMPONENT(ScriptToClose)

 public:
  platform::Ref<platform::GameObject> panel;
  float time = 3.0f;
  bool offpanel = false;

  static void reflect(platform::TypeBuilder<ScriptToClose>& type);

  void start() override;

 private:
  platform::Routine closeLater();
  void close();
};
