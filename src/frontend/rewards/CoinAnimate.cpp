#include "frontend/rewards/CoinAnimate.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/time/Time.h"
#include "sdk/Guarded.h"
#include "sdk/services/KestoSoundManager.h"

namespace {

std::optional<int> wholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void CoinAnimate::reflect(platform::TypeBuilder<CoinAnimate>& type) {
  type.field("texts", &CoinAnimate::texts);
}

// 3000 itself counts with the fast step of the large amounts, unlike the rest of its band.
int CoinAnimate::stepFor(int target) {
  int step = 0;
  if (target < 1000)
    step = target / 30;
  else if (target < 3000)
    step = target / 50;
  else if (target > 3000 && target < 5000)
    step = target / 100;
  else
    step = target / 100 + 300;
  return std::max(step, 1);
}

void CoinAnimate::onEnable() {
  engine().time().setTimeScale(1.0f);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!texts[i]) continue;
    // A label that does not hold a whole number keeps its text.
    const std::optional<int> target = wholeNumber(texts[i]->text);
    if (!target) continue;
    startRoutine(countUp(texts[i], *target, i + 1 == texts.size()));
  }
}

platform::Routine CoinAnimate::countUp(platform::Ref<platform::Text> label, int target, bool ticking) {
  co_await platform::WaitSeconds(kStartDelaySeconds);
  const int step = stepFor(target);
  if (!label) co_return;
  label->text.clear();
  co_await platform::WaitRealSeconds(kBlankSeconds);
  // The label may show one value above the target for one tick before it settles.
  for (int counter = 0;;) {
    if (!label) co_return;
    if (counter > target) {
      label->text = std::to_string(target);
      co_return;
    }
    counter += step;
    label->text = std::to_string(counter);
    if (ticking && KestoSoundManager::isSoundON()) guarded::playSound("typewriter-key");
    co_await platform::WaitRealSeconds(kTickSeconds);
  }
}
