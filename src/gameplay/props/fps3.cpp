/*
 * A routine started once samples the frame rate into label and count, while update copies the
 * label, rectangle and font size to the Text on the same object. The two meet only in the fields,
 * so a missing Text does not stop the sampling.
 */
#include "gameplay/props/fps3.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Widgets.h"

void fps3::reflect(platform::TypeBuilder<fps3>& type) {
  type.field("label", &fps3::label)
      .field("count", &fps3::count)
      .field("recc", &fps3::recc)
      .field("gui1", &fps3::gui1);
}

// nearbyint rounds in the default mode, to nearest with halves to even.
std::string fps3::sample(double frameSeconds) {
  // Written as a negated test so that NaN also ends here; a plain "<= 0" would let it through.
  if (!(frameSeconds > 0.0)) return "FPS :0";
  return "FPS :" + std::to_string(static_cast<long long>(std::nearbyint(1.0 / frameSeconds)));
}

void fps3::start() {
  startRoutine(cycle());
}

platform::Routine fps3::cycle() {
  depth_ = kDrawingDepth;
  for (;;) {
    // The scale is looked at only here, so a change shows once the current waits have ended.
    if (engine().time().timeScale() == 1.0f) {
      co_await platform::WaitSeconds(0.1);
      const double frame = engine().time().deltaTime();
      count = frame > 0.0 ? static_cast<float>(1.0 / frame) : 0.0f;
      label = sample(frame);
      co_await platform::WaitSeconds(0.5);
    } else {
      label = "Pause";
      co_await platform::WaitSeconds(0.5);
    }
  }
}

void fps3::update() {
  auto* text = gameObject().getComponent<platform::Text>();
  if (!text) return;
  text->rect = recc;
  text->fontSize = gui1;
  text->text = label;
}
