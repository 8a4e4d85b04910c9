#include "platform/backend/desktop/DesktopInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitLookController.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/kit/ShooterKit.h"
#include "platform/touch/TouchControls.h"
#include "platform/ui/Widgets.h"

namespace platform::desktop {

namespace {

void slideTo(Slider& slider, glm::vec2 canvas) {
  const Rect& r = slider.rect;
  const float share = r.width > 0 ? std::clamp((canvas.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
  slider.setValue(slider.minValue + share * (slider.maxValue - slider.minValue));
}

InputField* focusedField(const Ref<Component>& focused) {
  return static_cast<InputField*>(focused.live());
}

}  // namespace

UiState DesktopInput::uiState(bool caretOn) const {
  return {pressed_.live(), focusedField(focused_), caretOn};
}

bool DesktopInput::captured() const {
  return engine_.input().cursorLocked() && !freedByPlayer_;
}

void DesktopInput::handle(const SDL_Event& event, const Letterbox& letterbox,
                          const std::vector<UiDrawItem>& items) {
  const auto canvasAt = [&](float x, float y) { return letterbox.toCanvas({x, y}); };
  switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.setApplicationPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.setApplicationPaused(false);
      break;
    case SDL_MOUSEMOTION:
      if (captured()) {
        auto& kit = engine_.service<kit::ShooterKit>();
        if (kit::KitPlayer* player = kit.player(); player && player->look)
          player->look->Look(static_cast<float>(event.motion.xrel) / letterbox.scale(),
                             static_cast<float>(event.motion.yrel) / letterbox.scale());
      } else {
        drag(canvasAt(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.which == SDL_TOUCH_MOUSEID) break;  // the finger's own events follow
      if (captured()) {
        if (event.button.button == SDL_BUTTON_LEFT) engine_.service<TouchControls>().queue("Fire", down);
        break;
      }
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const glm::vec2 canvas =
          canvasAt(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      down ? pointerDown(canvas, items) : pointerUp(canvas, items);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      const glm::vec2 window{event.tfinger.x * static_cast<float>(letterbox.windowWidth()),
                             event.tfinger.y * static_cast<float>(letterbox.windowHeight())};
      event.type == SDL_FINGERDOWN ? pointerDown(letterbox.toCanvas(window), items)
                                   : pointerUp(letterbox.toCanvas(window), items);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0); break;
    case SDL_TEXTINPUT:
      if (InputField* field = focusedField(focused_)) {
        typing_ += event.text.text;
        // Shown as typed; the field's listeners hear it when the edit ends.
        field->text = typing_;
      }
      break;
    default: break;
  }
}

void DesktopInput::pointerDown(glm::vec2 canvas, const std::vector<UiDrawItem>& items) {
  engine_.input().queuePointerMove(canvas);
  engine_.input().queuePointerButton(0, true);
  GameObject* control = UiDrawList::controlAt(items, canvas);
  if (focused_ && (!control || control->getComponent<InputField>() != focusedField(focused_))) commitTyping();
  pressed_ = control ? control->shared_from_this() : nullptr;
  if (!control) return;
  if (auto* slider = control->getComponent<Slider>()) slideTo(*slider, canvas);
}

void DesktopInput::drag(glm::vec2 canvas) {
  engine_.input().queuePointerMove(canvas);
  // The pressed control stays pressed until release; a slider follows the pointer meanwhile.
  if (GameObject* pressed = pressed_.live())
    if (auto* slider = pressed->getComponent<Slider>()) slideTo(*slider, canvas);
}

void DesktopInput::pointerUp(glm::vec2 canvas, const std::vector<UiDrawItem>& items) {
  engine_.input().queuePointerMove(canvas);
  engine_.input().queuePointerButton(0, false);
  GameObject* control = UiDrawList::controlAt(items, canvas);
  const GameObject* pressed = pressed_.live();
  pressed_.reset();
  // A click is a press and a release on the same control.
  if (!control || control != pressed) return;
  if (auto* button = control->getComponent<Button>()) button->press();
  if (auto* toggle = control->getComponent<Toggle>(); toggle && toggle->interactable)
    toggle->setIsOn(!toggle->isOn);
  if (auto* field = control->getComponent<InputField>(); field && field->interactable) {
    focused_ = field->shared_from_this();
    typing_ = field->text;
    SDL_StartTextInput();
  }
}

void DesktopInput::commitTyping() {
  InputField* field = focusedField(focused_);
  focused_.reset();
  SDL_StopTextInput();
  if (field) field->typeText(typing_);
}

void DesktopInput::key(int sdlKey, bool down, bool repeat) {
  if (focused_ && down) {
    if (sdlKey == SDLK_RETURN || sdlKey == SDLK_KP_ENTER || sdlKey == SDLK_ESCAPE) commitTyping();
    if (sdlKey == SDLK_BACKSPACE && !typing_.empty()) {
      // Back over one whole UTF-8 character.
      do typing_.pop_back();
      while (!typing_.empty() && (static_cast<unsigned char>(typing_.back()) & 0xC0) == 0x80);
      if (InputField* field = focusedField(focused_)) field->text = typing_;
    }
    return;
  }
  const int held = down ? 1 : 0;
  switch (sdlKey) {
    case SDLK_w:
    case SDLK_UP: forward_ = held; return;
    case SDLK_s:
    case SDLK_DOWN: back_ = held; return;
    case SDLK_a:
    case SDLK_LEFT: left_ = held; return;
    case SDLK_d:
    case SDLK_RIGHT: right_ = held; return;
    default: break;
  }
  if (repeat) return;
  if (sdlKey == SDLK_g) engine_.service<TouchControls>().queue("Throw Grenade", down);
  if (!down) return;
  if (sdlKey == SDLK_ESCAPE) engine_.input().queueBackKey();
  if (sdlKey == SDLK_TAB) freedByPlayer_ = !freedByPlayer_;
  if (sdlKey == SDLK_r)
    if (kit::KitPlayer* player = engine_.service<kit::ShooterKit>().player(); player && player->inventory)
      player->inventory->Reload();
  if (sdlKey >= SDLK_1 && sdlKey <= SDLK_9) {
    const auto digit = static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + (sdlKey - SDLK_1));
    engine_.input().queueKeyPress(digit);
    if (keyHook_) keyHook_(digit);
  }
}

void DesktopInput::update(SDL_Window* window) {
  const glm::vec2 stick{static_cast<float>(right_ - left_), static_cast<float>(forward_ - back_)};
  // Only changes are handed on, so a script's or the game's own stick is left alone otherwise.
  if (stick != lastStick_)
    if (kit::KitPlayer* player = engine_.service<kit::ShooterKit>().player()) {
      player->SetStick(stick.x, stick.y);
      lastStick_ = stick;
    }
  if (!engine_.input().cursorLocked()) freedByPlayer_ = false;
  const bool capture = captured();
  if (capture != wasCaptured_) {
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window, capture ? SDL_TRUE : SDL_FALSE);
    // A held trigger must not stay held once the mouse is free.
    if (!capture) engine_.service<TouchControls>().queue("Fire", false);
    wasCaptured_ = capture;
  }
}

}  // namespace platform::desktop
