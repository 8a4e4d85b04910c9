/*
 * Every update blends the frame's unscaled time into deltaTime and rewrites the label on the same
 * object, so the time scale does not affect the read-out. Without a label the smoothing still goes
 * on.
 */
#include "gameplay/props/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Widgets.h"

void FPSDisplay::reflect(platform::TypeBuilder<FPSDisplay>& type) {
  type.field("deltaTime", &FPSDisplay::deltaTime);
}

// Before the first frame has been timed there is no rate to show: 0 fps instead of infinity.
std::string FPSDisplay::readOut(float smoothedDelta) {
  const double fps = smoothedDelta > 0.0f ? std::round(1.0 / smoothedDelta) : 0.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", smoothedDelta * 1000.0, fps);
  return text;
}

void FPSDisplay::update() {
  const auto frame = static_cast<float>(engine().time().unscaledDeltaTime());
  // Moves a tenth of the way to the new frame time: from 0, a first frame of 0.020 s gives 0.002
  // s, so the read-out starts at 500 fps and settles over the following frames.
  deltaTime += (frame - deltaTime) * 0.1f;
  auto* label = gameObject().getComponent<platform::Text>();
  if (!label) return;
  label->rect = {0.0f, 0.0f, static_cast<float>(kCanvasWidth), kCanvasHeight * 2.0f / 100.0f};
  // Integer division: 1080 * 4 / 100 gives 43.
  label->fontSize = kCanvasHeight * 4 / 100;
  label->color = {0.0f, 0.0f, 0.5f, 1.0f};
  label->text = readOut(deltaTime);
}
