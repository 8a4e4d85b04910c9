/*
 * Turns the pointer state of each frame into presses, drags, releases and clicks on the control
 * the hit test finds. A press remembers its control weakly, and the later steps look it up again,
 * so one destroyed in between is simply ignored. Typed text gathers in typing_ and is shown in the
 * focused field at once, but is handed over as a finished edit only when typing ends.
 */
#include "platform/ui/PointerInput.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/trace/Trace.h"
#include "platform/ui/PressEvents.h"
#include "platform/ui/Widgets.h"

namespace platform {

namespace {

void slideTo(Slider& slider, glm::vec2 at) {
  const Rect& r = slider.rect;
  // A rectangle without width would divide by zero, so it gives the minimum. With x 100, width 200
  // and a range of 0 to 10, a pointer at 150 gives a share of 0.25 and the value 2.5.
  const float share = r.width > 0 ? std::clamp((at.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
  slider.setValue(slider.minValue + share * (slider.maxValue - slider.minValue));
}

PressEvents* pressEventsOf(GameObject* object) {
  return object ? object->getComponent<PressEvents>() : nullptr;
}

}  // namespace

GameObject* PointerInput::pressed() const {
  return pressed_.live();
}

InputField* PointerInput::focused() const {
  return static_cast<InputField*>(focused_.live());
}

void PointerInput::onInput() {
  const Input& input = engine_.input();
  const glm::vec2 at = input.pointerPosition();
  // A held control that is no longer shown is let go, as a finger lifted off it.
  if (GameObject* held = holding_.live(); held && !held->activeInHierarchy()) letGo();
  const bool down = input.pointerDown(0);
  const bool up = input.pointerUp(0);
  // When both edges fall in one frame, the held state tells their order: still held means the
  // press came last. Otherwise the branch below presses first and then releases, which makes a
  // full click.
  if (down && up && input.pointerHeld(0)) {
    // Released and pressed again between two frames.
    release(at);
    press(at);
  } else {
    if (down) press(at);
    if (!down && input.pointerHeld(0) && at != last_) drag(at);
    if (up) release(at);
  }
  last_ = at;
}

void PointerInput::press(glm::vec2 at) {
  const std::vector<UiDrawItem> items = UiDrawList::collect(engine_);
  GameObject* control = UiDrawList::controlAt(items, at);
  traceDown(items, at, control);
  // Pressing the field that already has the focus keeps its edit going; a press on anything else,
  // or on nothing, ends it.
  if (focused_ && (!control || control->getComponent<InputField>() != focused())) endTyping();
  letGo();
  pressed_ = control ? control->shared_from_this() : nullptr;
  if (!control) return;
  if (auto* slider = control->getComponent<Slider>()) slideTo(*slider, at);
  if (PressEvents* events = pressEventsOf(control)) {
    holding_ = control->shared_from_this();
    events->onDown.invoke();
  }
}

// Letting go leaves pressed_ set, so a finger that slides off and comes back before lifting still
// clicks, although onUp has already been invoked.
void PointerInput::drag(glm::vec2 at) {
  GameObject* pressed = pressed_.live();
  if (!pressed) return;
  if (auto* slider = pressed->getComponent<Slider>()) slideTo(*slider, at);
  // A finger that slides off a held button lets it go.
  if (holding_.live() && UiDrawList::controlAt(UiDrawList::collect(engine_), at) != holding_.live()) letGo();
}

void PointerInput::release(glm::vec2 at) {
  letGo();
  GameObject* pressed = pressed_.live();
  pressed_.reset();
  if (!pressed || UiDrawList::controlAt(UiDrawList::collect(engine_), at) != pressed) return;
  click(*pressed);
}

void PointerInput::letGo() {
  GameObject* held = holding_.live();
  // Cleared before onUp is invoked, so a listener that leads back here cannot raise it twice.
  holding_.reset();
  if (PressEvents* events = pressEventsOf(held)) events->onUp.invoke();
}

void PointerInput::click(GameObject& control) {
  engine_.trace().emit("pointer", "click " + control.path());
  if (auto* button = control.getComponent<Button>()) button->press();
  if (auto* toggle = control.getComponent<Toggle>(); toggle && toggle->interactable)
    toggle->setIsOn(!toggle->isOn);
  if (auto* field = control.getComponent<InputField>(); field && field->interactable) {
    focused_ = field->shared_from_this();
    // Starts from the text already in the field, so typing appends to it.
    typing_ = field->text;
  }
}

void PointerInput::traceDown(const std::vector<UiDrawItem>& items, glm::vec2 at, const GameObject* control) {
  if (control) {
    engine_.trace().emit("pointer", "down " + control->path());
    return;
  }
  const Widget* cover = UiDrawList::widgetAt(items, at);
  engine_.trace().emit("pointer",
                       cover ? "down " + cover->gameObject().path() + " (no control)" : "down on nothing");
}

void PointerInput::type(const std::string& utf8) {
  InputField* field = focused();
  if (!field) return;
  typing_ += utf8;
  field->text = typing_;
}

void PointerInput::backspace() {
  InputField* field = focused();
  if (!field || typing_.empty()) return;
  do typing_.pop_back();
  while (!typing_.empty() && (static_cast<unsigned char>(typing_.back()) & 0xC0) == 0x80);
  field->text = typing_;
}

void PointerInput::endTyping() {
  InputField* field = focused();
  // The focus is dropped before the text is handed over, so code run by typeText finds no focused
  // field.
  focused_.reset();
  if (field) field->typeText(typing_);
}

}  // namespace platform
