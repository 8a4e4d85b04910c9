#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "profile/KeyBindings.h"

/// The settings panel's controls page: a row for each key action (its name and its key) and the
/// controls no key binding moves. Tapping a row waits for a key: the key (or mouse button) pressed
/// next becomes the action's (an action that had it takes the old one), Escape leaves it as it was, and
/// a key that cannot be bound is passed over. "Defaults" puts every action back on its first key. Each
/// change is stored in the profile and counts at once.
class ControlsList : public platform::Component {
  SF_COMPONENT(ControlsList)

 public:
  /// Where the rows go; a row is a copy of `rowPrefab` named "Control" + the action's id.
  platform::Ref<platform::GameObject> rows;
  std::string rowPrefab = "ControlRow";
  float rowSpacing = 62.0f;
  int rowsPerColumn = 10;
  float columnSpacing = 480.0f;
  std::string promptText = "Press a key";

  static void reflect(platform::TypeBuilder<ControlsList>& type);

  void Show();
  void Hide();
  void Defaults();

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void buildRows();
  void choose(std::size_t action);
  void take(platform::KeyCode key);
  void stopWaiting();
  void changed();
  void draw();

  KeyBindings bindings_;
  std::vector<platform::Ref<platform::Text>> keyTexts_;
  std::optional<std::size_t> waiting_;
};
