/*
 * Registers the widgets' fields and operations for scene data and carries out what a player does
 * to them. The setters that notify store the new value first and invoke the event after, so a
 * listener that reads the widget sees the new state. `Toggle` and `Slider` stay silent when
 * nothing changes, whereas `InputField` reports each entry.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

void Widget::reflect(TypeBuilder<Widget>& type) {
  type.field("rect", &Widget::rect);
}

void Text::reflect(TypeBuilder<Text>& type) {
  type.base<Widget>()
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color)
      .field("alignment", &Text::alignment)
      .field("wrap", &Text::wrap);
}

void Image::reflect(TypeBuilder<Image>& type) {
  type.base<Widget>()
      .field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("fillAmount", &Image::fillAmount)
      .field("modal", &Image::modal);
}

// No operation is registered for a button, so an authored binding can react to `onClick` but
// cannot name `press`.
void Button::reflect(TypeBuilder<Button>& type) {
  type.base<Widget>().field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

bool Button::canBePressed() const {
  return interactable && isActiveAndEnabled() && !isBeingDestroyed();
}

// True means that `onClick` was invoked, even if nothing is bound to it.
bool Button::press() {
  if (!canBePressed()) return false;
  onClick.invoke();
  return true;
}

void Toggle::reflect(TypeBuilder<Toggle>& type) {
  type.base<Widget>()
      .field("isOn", &Toggle::isOn)
      .field("interactable", &Toggle::interactable)
      .field("onValueChanged", &Toggle::onValueChanged)
      .operation("setIsOn", &Toggle::setIsOn);
}

void Toggle::setIsOn(bool on) {
  // This also ends a loop: a listener that sets the same value again returns here.
  if (isOn == on) return;
  isOn = on;
  onValueChanged.invoke(on);
}

void Slider::reflect(TypeBuilder<Slider>& type) {
  type.base<Widget>()
      .field("value", &Slider::value)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("interactable", &Slider::interactable)
      .field("showsValue", &Slider::showsValue)
      .field("onValueChanged", &Slider::onValueChanged)
      .operation("setValue", &Slider::setValue);
}

float Slider::fit(float newValue) const {
  // `std::clamp` needs its lower bound first, so the ends are sorted in case `minValue` is
  // authored above `maxValue`.
  float fitted = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
  // On a whole-number slider from 0 to 10, 3.6 becomes 4 and 12.3 becomes 10.
  return wholeNumbers ? std::round(fitted) : fitted;
}

void Slider::setValue(float newValue) {
  const float fitted = fit(newValue);
  // Compared after fitting, so asking for 1.4 on a 0 to 1 slider that stands at 1 tells no one.
  if (fitted == value) return;
  value = fitted;
  onValueChanged.invoke(value);
}

void Slider::setValueWithoutNotify(float newValue) {
  value = fit(newValue);
}

void InputField::reflect(TypeBuilder<InputField>& type) {
  type.base<Widget>()
      .field("text", &InputField::text)
      .field("characterLimit", &InputField::characterLimit)
      .field("interactable", &InputField::interactable)
      .field("onValueChanged", &InputField::onValueChanged)
      .field("onEndEdit", &InputField::onEndEdit);
}

namespace {
/// Cuts UTF-8 text after `limit` characters, never inside one.
std::string firstCharacters(const std::string& text, int limit) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character; any other byte starts one.
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    // The cut falls where the character after the limit begins. For "héy" and limit 2, h and é are
    // counted, the second byte of é is skipped, and y ends the text after three bytes.
    if (startsCharacter && count++ == limit) return text.substr(0, i);
  }
  return text;
}
}  // namespace

void InputField::typeText(const std::string& typed) {
  text = characterLimit > 0 ? firstCharacters(typed, characterLimit) : typed;
  onValueChanged.invoke(text);
  // `text` is read again here, so a change made to it by an `onValueChanged` listener reaches
  // `onEndEdit`.
  onEndEdit.invoke(text);
}

void ScrollView::reflect(TypeBuilder<ScrollView>& type) {
  type.base<Widget>()
      .field("content", &ScrollView::content)
      .field("verticalPosition", &ScrollView::verticalPosition);
}

}  // namespace platform
