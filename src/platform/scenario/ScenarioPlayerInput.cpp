/*
 * Turns the words of one scenario line into events queued on the engine's Input. The commands run
 * no frame themselves, so an effect shows only once a frame consumes the queue. Each command
 * finishes its checks before it queues anything, so a rejected line adds no events. Words that
 * cannot be read give a bad-script outcome, while tap can also fail because of what is on the
 * screen at that moment. The helpers answer unusable text with an empty optional and leave the
 * wording of the message to the command.
 */
#include "platform/scenario/ScenarioPlayerInput.h"

#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/scenario/ScenarioValues.h"
#include "platform/scenario/TargetResolver.h"
#include "platform/text/NumberText.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/Widgets.h"

namespace platform::ScenarioPlayerInput {

namespace {

// Bounds for the points pointer accepts, with both ends included. The error text in pointer spells
// the same size out by hand, so the two must change together.
constexpr float kCanvasWidth = 1920;
constexpr float kCanvasHeight = 1080;
/// Counts of one `look` line: far more than any turn needs, and finite.
constexpr float kMaxLookCounts = 100000;

constexpr std::string_view kKeyNames =
    "Escape (or back), Enter, Space, Tab, Backspace, Left, Right, Up, Down, A to Z, 0 to 9";

ScenarioOutcome bad(std::string why) {
  return ScenarioOutcome::badScript(std::move(why));
}

// The size check keeps b[i] in range. The casts to unsigned char are needed because tolower is
// undefined for negative char values.
bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Looks for a listed name first, then for a single letter or digit, ignoring case in both: "tab"
// finds Tab, and "a" becomes 'A', which is cast straight to KeyCode. That cast relies on the enum
// giving letters and digits their upper-case ASCII codes.
std::optional<KeyCode> keyNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, KeyCode>, 11> kNamed{{
      {"Escape", KeyCode::Back},
      {"back", KeyCode::Back},
      {"Enter", KeyCode::Enter},
      {"Space", KeyCode::Space},
      {"Tab", KeyCode::Tab},
      {"Backspace", KeyCode::Backspace},
      {"Left", KeyCode::Left},
      {"Right", KeyCode::Right},
      {"Up", KeyCode::Up},
      {"Down", KeyCode::Down},
      {"Shift", KeyCode::Shift},
  }};
  for (const auto& [known, code] : kNamed)
    if (sameLetters(name, known)) return code;
  // An empty name leaves here too, so name[0] below exists.
  if (name.size() != 1) return std::nullopt;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
  return std::nullopt;
}

std::optional<float> numberWithin(const std::string& word, float low, float high) {
  const auto value = NumberText::toFloat(word);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

}  // namespace

ScenarioOutcome key(Engine& engine, ScenarioWords words) {
  Input& input = engine.input();
  // The one-word form has its own queue call and compares "back" exactly, while the names in the
  // two-word form ignore case.
  if (words.size() == 1) {
    if (words[0] != "back") return bad("usage: key back, or key down|up|press NAME");
    input.queueBackKey();
    return ScenarioOutcome::ok();
  }
  // The name is looked up before the action word is checked, so a line with both wrong reports the
  // unknown key.
  const auto code = keyNamed(words[1]);
  if (!code) return bad("unknown key " + inQuotes(words[1]) + " (the keys: " + std::string(kKeyNames) + ")");
  if (words[0] == "press")
    input.queueKeyPress(*code);
  else if (words[0] == "down" || words[0] == "up")
    input.queueKey(*code, words[0] == "down");
  else
    return bad("usage: key down|up|press NAME");
  return ScenarioOutcome::ok();
}

ScenarioOutcome pointer(Engine& engine, ScenarioWords words) {
  Input& input = engine.input();
  if (words.empty()) {
    input.queuePointer();
    return ScenarioOutcome::ok();
  }
  if (words.size() != 3) return bad("usage: pointer, or pointer down|up|move X Y");
  const auto x = numberWithin(words[1], 0, kCanvasWidth);
  const auto y = numberWithin(words[2], 0, kCanvasHeight);
  if (!x || !y)
    return bad("pointer " + words[0] + " takes a point of the 1920 x 1080 canvas, not " +
               inQuotes(words[1] + " " + words[2]));
  if (words[0] != "down" && words[0] != "up" && words[0] != "move")
    return bad("usage: pointer, or pointer down|up|move X Y");
  // The move is queued first so that the button event falls on the new point: `pointer down 960
  // 540` queues a move to (960, 540) and then button 0 going down, while `pointer move 960 540`
  // queues the move alone.
  input.queuePointerMove({*x, *y});
  if (words[0] != "move") input.queuePointerButton(0, words[0] == "down");
  return ScenarioOutcome::ok();
}

// Reads two words without checking the count, so the caller must pass at least two.
ScenarioOutcome look(Engine& engine, ScenarioWords words) {
  const auto dx = numberWithin(words[0], -kMaxLookCounts, kMaxLookCounts);
  const auto dy = numberWithin(words[1], -kMaxLookCounts, kMaxLookCounts);
  if (!dx || !dy)
    return bad("look takes two counts from -100000 to 100000, not " + inQuotes(words[0] + " " + words[1]));
  engine.input().queueLook({*dx, *dy});
  return ScenarioOutcome::ok();
}

ScenarioOutcome tap(Engine& engine, const TargetResolver& targets, const std::string& target) {
  const ResolvedTarget resolved = targets.resolve(target);
  if (!resolved.ok()) return resolved.outcome;
  GameObject* object = TargetResolver::objectOf(resolved.value);
  if (!object) return ScenarioOutcome::failed("an object at " + target, "none");
  const std::string shown = target + " drawn on the screen";
  if (!object->activeInHierarchy()) return ScenarioOutcome::failed(shown, "inactive");
  // One list serves the rectangle and both hit tests, so they all judge the same picture.
  const std::vector<UiDrawItem> items = UiDrawList::collect(engine);
  const auto rect = UiDrawList::drawnRect(items, *object);
  if (!rect) return ScenarioOutcome::failed(shown, "no widget of it drawn");
  // A rectangle at (100, 200) that is 300 wide and 80 high gives the point (250, 240).
  const glm::vec2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
  // What a finger at that point reaches: the target (or the control it belongs to), else what covers it.
  GameObject* reached = UiDrawList::controlAt(items, centre);
  // Climbs from the target through its parents, so tapping a label inside a button passes when the
  // button is what gets reached. A control below the target in the hierarchy does not count. When
  // nothing is reached the loop ends with ours still false, as `at` is never null inside it.
  bool ours = false;
  for (const GameObject* at = object; at && !ours; at = at->parent()) ours = at == reached;
  if (!ours) {
    // The message names the reached control if there is one, else the widget drawn there that
    // takes no tap, else "nothing".
    const Widget* cover = UiDrawList::widgetAt(items, centre);
    std::string found = reached ? reached->path() : "nothing";
    if (!reached && cover) found = cover->gameObject().path() + " (no control there, or not interactable)";
    return ScenarioOutcome::failed(
        target + " to take a tap at its centre " + formatFloat(centre.x) + " " + formatFloat(centre.y),
        found);
  }
  // queuePointer takes no position and acts where the pointer is, so the move has to come before
  // it.
  engine.input().queuePointerMove(centre);
  engine.input().queuePointer();
  return ScenarioOutcome::ok();
}

}  // namespace platform::ScenarioPlayerInput
