/*
 * Reads the running game's widgets by the tail of their object path and taps buttons through the
 * engine's input queue. Name lookups walk the persistent scene before the active one and compare
 * an object's own name before climbing its parents. A press resolves its button through
 * pressable(), which asks reachableCentre() for a point the hit test accepts in this frame's draw
 * list, then queues a tap there. text() and fill() stand on shown(), and number() on text(), so
 * they read active objects.
 */
#include "autoplay/ScreenView.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Widgets.h"

namespace autoplay {

namespace {

std::string_view lastName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

ScreenView::ScreenView(platform::Engine& engine) : engine_(engine) {
  // Taps reach the widgets only through it.
  engine_.service<platform::PointerInput>();
}

// Matches from the leaf upwards, one name per parent. For "CompletePanel/NextButton" the object
// must be called NextButton; its 10 letters and the slash are cut off, and the parent must then be
// called CompletePanel.
bool ScreenView::pathEndsWith(const platform::GameObject& object, std::string_view path) {
  const platform::GameObject* at = &object;
  while (true) {
    const std::string_view name = lastName(path);
    if (!at || at->name() != name) return false;
    // No slash is left once the last name is the whole remainder, so everything asked for has
    // matched. Parents further up do not matter.
    if (name.size() == path.size()) return true;
    path.remove_suffix(name.size() + 1);
    at = at->parent();
  }
}

platform::GameObject* ScreenView::shown(std::string_view path) const {
  const std::string_view name = lastName(path);
  for (const platform::Scene* scene : {&engine_.persistentScene(), &engine_.activeScene()})
    for (platform::GameObject* object : scene->objects())
      if (object->name() == name && object->activeInHierarchy() && !object->isBeingDestroyed() &&
          pathEndsWith(*object, path))
        return object;
  return nullptr;
}

std::size_t ScreenView::firstShowing(std::span<const std::string_view> paths) const {
  // Most objects are passed over by the length of their name alone, one bit test for all the paths.
  constexpr std::size_t kMaskedLengths = 64;
  // Bit n is set when some path's last name has n characters. Shifting a 64-bit value by 64 or
  // more is undefined, so longer names go into the longNames flag instead.
  std::uint64_t lengths = 0;
  bool longNames = false;
  std::vector<std::string_view> names;
  for (const std::string_view path : paths) {
    const std::string_view name = names.emplace_back(lastName(path));
    if (name.size() < kMaskedLengths)
      lengths |= std::uint64_t{1} << name.size();
    else
      longNames = true;
  }
  std::size_t first = paths.size();
  for (const platform::Scene* scene : {&engine_.persistentScene(), &engine_.activeScene()})
    for (const platform::GameObject* object : scene->objects()) {
      const std::size_t length = object->name().size();
      if (length < kMaskedLengths ? !(lengths >> length & 1) : !longNames) continue;
      if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
      // Only paths ahead of the best match so far are tried, so the answer is the lowest index
      // over both scenes, not the first object met. With three paths, a match on index 1 leaves
      // just index 0 to look for.
      for (std::size_t i = 0; i < first; ++i)
        if (object->name() == names[i] && pathEndsWith(*object, paths[i])) {
          first = i;
          break;
        }
      if (first == 0) return 0;
    }
  return first;
}

const std::vector<platform::UiDrawItem>& ScreenView::drawn() const {
  const std::uint64_t frame = engine_.time().frameCount();
  // The starting value of drawnFrame_ is the largest 64-bit number, so the first call collects.
  // Widgets changed later in the same frame are not seen until the next one.
  if (frame != drawnFrame_) {
    drawn_ = platform::UiDrawList::collect(engine_);
    drawnFrame_ = frame;
  }
  return drawn_;
}

std::optional<glm::vec2> ScreenView::reachableCentre(const platform::Button& button) const {
  const auto rect = platform::UiDrawList::drawnRect(drawn(), button.gameObject());
  if (!rect) return std::nullopt;
  const glm::vec2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
  // A widget lying over the centre makes the hit test return another object, and the button then
  // counts as out of reach even if its edges are free.
  if (platform::UiDrawList::controlAt(drawn(), centre) != &button.gameObject()) return std::nullopt;
  return centre;
}

platform::Button* ScreenView::pressable(std::string_view path) const {
  const std::string_view name = lastName(path);
  // Several shown objects may end the same way (a hidden panel's twin): the first pressable one wins.
  for (const platform::Scene* scene : {&engine_.persistentScene(), &engine_.activeScene()})
    for (platform::GameObject* object : scene->objects()) {
      if (object->name() != name || !object->activeInHierarchy() || !pathEndsWith(*object, path)) continue;
      auto* button = object->getComponent<platform::Button>();
      if (button && button->canBePressed() && reachableCentre(*button)) return button;
    }
  return nullptr;
}

bool ScreenView::press(std::string_view path) const {
  const std::uint64_t frame = engine_.time().frameCount();
  // A tap queued in frame 100 sets nextTapFrame_ to 102, so calls in frames 100 and 101 are
  // refused.
  if (frame < nextTapFrame_) return false;
  platform::Button* button = pressable(path);
  if (!button) return false;
  platform::Input& input = engine_.input();
  // The dereference relies on pressable() having just found a centre in the same frame's draw
  // list. The move goes first so that the tap lands on this button.
  input.queuePointerMove(*reachableCentre(*button));
  input.queuePointer();
  nextTapFrame_ = frame + 2;
  if (onPress_) onPress_(*button);
  return true;
}

std::optional<std::string> ScreenView::text(std::string_view path) const {
  const platform::GameObject* object = shown(path);
  const auto* label = object ? object->getComponent<platform::Text>() : nullptr;
  if (!label) return std::nullopt;
  return label->text;
}

std::optional<int> ScreenView::number(std::string_view path) const {
  const auto shownText = text(path);
  return shownText ? firstNumber(*shownText) : std::nullopt;
}

std::optional<float> ScreenView::fill(std::string_view path) const {
  const platform::GameObject* object = shown(path);
  const auto* image = object ? object->getComponent<platform::Image>() : nullptr;
  if (!image) return std::nullopt;
  return image->fillAmount;
}

std::vector<std::string> ScreenView::pressableButtons() const {
  std::vector<std::string> paths;
  for (platform::Button* button : engine_.findAll<platform::Button>())
    if (button->canBePressed()) paths.push_back(button->gameObject().path());
  return paths;
}

std::uint64_t ScreenView::pressableSignature() const {
  std::uint64_t signature = 0;
  // The serials are folded in order, so the order of the buttons counts too: serials 5 then 7 give
  // 5 * 1000003 + 7 = 5000022, and 7 then 5 give 7000026. Overflow simply wraps, as the type is
  // unsigned.
  for (platform::Button* button : engine_.findAll<platform::Button>())
    if (button->canBePressed()) signature = signature * 1000003u + button->gameObject().serial();
  return signature;
}

std::optional<int> ScreenView::firstNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && !isDigit(text[at])) ++at;
  if (at == text.size()) return std::nullopt;
  long long value = 0;
  // A comma is skipped only with a digit right after it: "1,500" reads 1500, but "3, 4" reads 3. A
  // minus sign before the digits is passed over like other text.
  for (; at < text.size(); ++at) {
    if (isDigit(text[at]))
      value = value * 10 + (text[at] - '0');
    else if (!(text[at] == ',' && at + 1 < text.size() && isDigit(text[at + 1])))
      break;
    // Testing after each character keeps value small enough for long long, however many digits
    // follow, and makes the final cast to int fit.
    if (value > 1'000'000'000) return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace autoplay
