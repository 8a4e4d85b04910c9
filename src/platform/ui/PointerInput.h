#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

class Engine;
class InputField;

/// Turns the input record's primary pointer button into what a person's finger does to the widgets,
/// for every driver alike (the window, the scenario runner, the bot). Each frame, at its input point
/// (Engine.h, step 1), a press goes through the hit test over the widgets as drawn (UiDrawList) and
/// reaches the top-most control under the pointer, or nothing when a covering widget swallows it:
///   - a click is a press and a release on the same control: a button is pressed, a toggle flips, a
///     text field takes the typing until a press elsewhere or endTyping();
///   - a slider follows the pointer while held;
///   - a held control with PressEvents hears onDown at the press and onUp at the release, or as soon
///     as the pointer leaves it.
/// The trace names what took each press: `pointer: down PATH` (PATH the control's object, else the
/// covering widget's object and "(no control)"), and `pointer: click PATH` for a click.
class PointerInput : public EngineService {
 public:
  explicit PointerInput(Engine& engine) : engine_(engine) {}

  void onInput() override;

  /// The control held down, if it still lives.
  GameObject* pressed() const;
  /// The text field being typed into, if any.
  InputField* focused() const;
  /// Typing into the focused field: shown as typed, heard by its listeners when the edit ends.
  void type(const std::string& utf8);
  /// Removes the last character typed (a whole UTF-8 character).
  void backspace();
  /// Ends the edit: the field's listeners hear the text typed.
  void endTyping();

 private:
  void press(glm::vec2 at);
  void drag(glm::vec2 at);
  void release(glm::vec2 at);
  void letGo();
  void click(GameObject& control);
  void traceDown(const std::vector<UiDrawItem>& items, glm::vec2 at, const GameObject* control);

  Engine& engine_;
  // Weak: a scene load may take them away between a press and its release.
  Ref<GameObject> pressed_;
  Ref<GameObject> holding_;  ///< the pressed control with PressEvents, until it is let go
  Ref<Component> focused_;
  std::string typing_;
  glm::vec2 last_{0.0f};
};

}  // namespace platform
