#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiDrawList.h"

namespace platform {
class Button;
class Engine;
class GameObject;
}  // namespace platform

namespace autoplay {

/// The screen as a player sees it: what is up, what can be pressed, what the labels say. Everything is
/// found by the end of its object path ("CompletePanel/NextButton"), so a screen laid out anew, or a
/// panel moved under another parent, still reads the same. A button counts as pressable only where a
/// finger would reach it: drawn, and what the widgets' hit test finds at its centre. Presses are taps
/// there through the engine's input record (down in the next frame, the click in the one after), one
/// at a time, as a finger makes them.
class ScreenView {
 public:
  explicit ScreenView(platform::Engine& engine);

  /// Told of every press that went through, for the trace.
  void onPress(std::function<void(const platform::Button&)> listener) { onPress_ = std::move(listener); }

  /// The first live object active in the hierarchy whose path ends with `path`; null when none shows.
  platform::GameObject* shown(std::string_view path) const;
  bool showing(std::string_view path) const { return shown(path) != nullptr; }
  /// The index of the first of `paths` that shows, or paths.size() when none does: one walk over the
  /// objects instead of one per path.
  std::size_t firstShowing(std::span<const std::string_view> paths) const;
  /// The button at `path` when a player could press it now (shown, interactable and not covered); else
  /// null.
  platform::Button* pressable(std::string_view path) const;
  /// Taps the centre of the button at `path`; false when it cannot be pressed now or a tap is still on
  /// its way.
  bool press(std::string_view path) const;
  /// The text of the label at `path` that shows, or nullopt.
  std::optional<std::string> text(std::string_view path) const;
  /// The first whole number a shown label holds ("Price: 1,500" is 1500), or nullopt.
  std::optional<int> number(std::string_view path) const;
  /// How full the shown image at `path` is drawn (a bar's fill, 0 to 1), or nullopt.
  std::optional<float> fill(std::string_view path) const;
  /// Every button a player could press now, by path, for reports.
  std::vector<std::string> pressableButtons() const;
  /// A number that changes when the set of buttons a player could press changes (cheap: no paths).
  std::uint64_t pressableSignature() const;

  /// True when the object's path ends with `path` (whole names only).
  static bool pathEndsWith(const platform::GameObject& object, std::string_view path);
  /// The first whole number in a text, digit groups joined ("1,500 coins" is 1500); nullopt for none.
  static std::optional<int> firstNumber(std::string_view text);

 private:
  /// The widgets as drawn now, collected at most once a frame.
  const std::vector<platform::UiDrawItem>& drawn() const;
  /// Where a finger taps the button, when the hit test there reaches it.
  std::optional<glm::vec2> reachableCentre(const platform::Button& button) const;

  platform::Engine& engine_;
  std::function<void(const platform::Button&)> onPress_;
  mutable std::vector<platform::UiDrawItem> drawn_;
  mutable std::uint64_t drawnFrame_ = ~std::uint64_t{0};
  /// The frame from which the next tap may go: the last one's release must have come first.
  mutable std::uint64_t nextTapFrame_ = 0;
};

}  // namespace autoplay
