/*
 * Lists the game's actions with their keys and lets the player rebind them. A row's button calls
 * choose(), which arms a key capture; update() polls for the result and take() binds it. changed()
 * then saves the bindings, hands them to the input and redraws. waiting_ holds the action being
 * rebound and is empty otherwise, and keyTexts_ is indexed by action.
 */
#include "frontend/menu/ControlsList.h"

#include "frontend/WidgetLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"

namespace {

platform::Text* textOf(platform::GameObject& row, std::string_view child) {
  platform::GameObject* object = row.findChild(child);
  return object ? object->getComponent<platform::Text>() : nullptr;
}

}  // namespace

void ControlsList::reflect(platform::TypeBuilder<ControlsList>& type) {
  type.field("rows", &ControlsList::rows)
      .field("rowPrefab", &ControlsList::rowPrefab)
      .field("rowSpacing", &ControlsList::rowSpacing)
      .field("rowsPerColumn", &ControlsList::rowsPerColumn)
      .field("columnSpacing", &ControlsList::columnSpacing)
      .field("promptText", &ControlsList::promptText)
      .operation("Show", &ControlsList::Show)
      .operation("Hide", &ControlsList::Hide)
      .operation("Defaults", &ControlsList::Defaults);
}

void ControlsList::Show() {
  gameObject().setActive(true);
}

void ControlsList::Hide() {
  gameObject().setActive(false);
}

void ControlsList::onEnable() {
  bindings_ = KeyBindings::stored();
  // Filled keyTexts_ mean the rows exist, so enabling the list again reloads the bindings without
  // adding a second set of rows.
  if (keyTexts_.empty()) buildRows();
  draw();
}

void ControlsList::onDisable() {
  stopWaiting();
}

void ControlsList::buildRows() {
  // A rowsPerColumn of 0 would divide by zero below, and a negative one would turn into a huge
  // size.
  if (!rows || rowsPerColumn < 1) return;
  const auto& actions = KeyBindings::actions();
  for (std::size_t action = 0; action < actions.size(); ++action) {
    platform::GameObject* row = engine().instantiate(rowPrefab, rows.get());
    platform::Button* button = row ? row->getComponent<platform::Button>() : nullptr;
    if (!button) return;
    row->setName("Control" + std::string(actions[action].id));
    const auto column = static_cast<float>(action / static_cast<std::size_t>(rowsPerColumn));
    const auto line = static_cast<float>(action % static_cast<std::size_t>(rowsPerColumn));
    shiftWidgets(*row, columnSpacing * column, rowSpacing * line);
    if (platform::Text* label = textOf(*row, "Action")) label->text = actions[action].label;
    platform::Text* key = textOf(*row, "Key");
    // A null is stored when the row has no key label, to keep the positions equal to the action
    // numbers.
    keyTexts_.push_back(key ? std::static_pointer_cast<platform::Text>(key->shared_from_this()) : nullptr);
    button->onClick.addListener(*this, [this, action] { choose(action); });
  }
}

void ControlsList::choose(std::size_t action) {
  waiting_ = action;
  engine().input().captureNextKey();
  draw();
}

void ControlsList::update() {
  if (!waiting_) return;
  if (const auto key = engine().input().capturedKey()) take(*key);
}

void ControlsList::take(platform::KeyCode key) {
  // Back leaves the old key in place and ends the wait. A key that bind() refuses arms the capture
  // again, and the same action goes on waiting.
  if (key != platform::KeyCode::Back && !bindings_.bind(*waiting_, key)) {
    engine().input().captureNextKey();
    return;
  }
  waiting_.reset();
  changed();
}

void ControlsList::Defaults() {
  // Ends a pending capture first, or the next key pressed would still be taken for the action that
  // was waiting.
  stopWaiting();
  bindings_ = KeyBindings();
  changed();
}

void ControlsList::stopWaiting() {
  if (waiting_) engine().input().stopKeyCapture();
  waiting_.reset();
}

void ControlsList::changed() {
  bindings_.store();
  engine().input().setKeyMap(bindings_.keyMap());
  draw();
}

void ControlsList::draw() {
  for (std::size_t action = 0; action < keyTexts_.size(); ++action)
    if (platform::Text* text = keyTexts_[action].get())
      text->text = waiting_ == action ? promptText : std::string(platform::keyName(bindings_.key(action)));
}
