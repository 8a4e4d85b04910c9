#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiTypes.h"

namespace platform {

/// What every widget has: its rectangle. Drawing is the backend's business.
class Widget : public Component {
  SF_COMPONENT(Widget)

 public:
  Rect rect;
  static void reflect(TypeBuilder<Widget>& type);
};

/// A text label. Lines break at "\n" and, while `wrap` is on, at the rectangle's width.
class Text : public Widget {
  SF_COMPONENT(Text)

 public:
  std::string text;
  int fontSize = 24;
  Color color;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  static void reflect(TypeBuilder<Text>& type);
};

/// A picture, tinted and partly filled (fill amount 0 to 1, for bars and dials).
class Image : public Widget {
  SF_COMPONENT(Image)

 public:
  Sprite sprite;
  Color color;
  float fillAmount = 1.0f;
  /// A panel over the screen: while it shows, it and its children are drawn, and take presses, above
  /// everything else (the top bar included).
  bool modal = false;
  static void reflect(TypeBuilder<Image>& type);
};

/// Something a player presses. A press counts only while the button is active and interactable.
class Button : public Widget {
  SF_COMPONENT(Button)

 public:
  bool interactable = true;
  UiEvent<> onClick;
  static void reflect(TypeBuilder<Button>& type);

  /// A player's press; false (and nothing happens) when it cannot be pressed now.
  bool press();
  bool canBePressed() const;
};

/// An on/off switch.
class Toggle : public Widget {
  SF_COMPONENT(Toggle)

 public:
  bool isOn = false;
  bool interactable = true;
  UiEvent<bool> onValueChanged;
  static void reflect(TypeBuilder<Toggle>& type);

  /// Changes the value; listeners hear a change only.
  void setIsOn(bool on);
  /// Changes the value without telling anyone (for screens that show a stored setting).
  void setIsOnWithoutNotify(bool on) { isOn = on; }
};

/// A value between minValue and maxValue.
class Slider : public Widget {
  SF_COMPONENT(Slider)

 public:
  float value = 0.0f;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  /// Whether a renderer writes where the slider stands beside it; off where the screen writes its own
  /// figure for it, so the value is not shown twice.
  bool showsValue = true;
  UiEvent<float> onValueChanged;
  static void reflect(TypeBuilder<Slider>& type);

  /// Clamps (and rounds for whole numbers), then tells listeners if the value changed.
  void setValue(float newValue);
  void setValueWithoutNotify(float newValue);

 private:
  float fit(float newValue) const;
};

/// A one-line text the player types; `characterLimit` 0 means no limit.
class InputField : public Widget {
  SF_COMPONENT(InputField)

 public:
  std::string text;
  int characterLimit = 0;
  bool interactable = true;
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;
  static void reflect(TypeBuilder<InputField>& type);

  /// The player types `typed` (cut to the limit, counted in characters): value changed, then end edit.
  void typeText(const std::string& typed);
};

/// A scrolling area; 1 is the top, 0 the bottom.
class ScrollView : public Widget {
  SF_COMPONENT(ScrollView)

 public:
  Ref<GameObject> content;
  float verticalPosition = 1.0f;
  static void reflect(TypeBuilder<ScrollView>& type);
};

}  // namespace platform
