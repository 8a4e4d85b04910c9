/*
 * Sorts window events into the engine's input queue as look motion, pointer moves, keys or typed
 * text, and passes the rest to the gamepad. Whether the mouse is captured decides if its motion
 * turns the view or moves the pointer, and if its buttons act as keys. windowKey is asked before
 * handle and changes no state. update follows the frame's events and brings SDL's mouse and text
 * modes in line with what the game now wants.
 */
#include "platform/backend/desktop/DesktopInput.h"

#include <SDL2/SDL.h>

#include <optional>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/touch/TouchControls.h"
#include "platform/ui/PointerInput.h"

namespace platform::desktop {

namespace {

// Differs from 0 (up) and 1 (down), so pointer can move without touching the button.
constexpr int kNoChange = -1;

/// The record's key for a window key, when the game has one.
std::optional<KeyCode> keyOf(int sdlKey) {
  // The three ranges rely on KeyCode listing its letters, digits and function keys in unbroken
  // order, as SDL does: SDLK_c lies 2 past SDLK_a and becomes A + 2.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (sdlKey - SDLK_0));
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
  switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KeyCode::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KeyCode::Control;
    default: return std::nullopt;
  }
}

// The order must match the slots from mouseKeyOf, which also number the bits of mouseKeysDown_.
constexpr KeyCode kMouseKeys[] = {KeyCode::MouseLeft, KeyCode::MouseRight, KeyCode::MouseMiddle};

/// The slot of a mouse button in kMouseKeys, when the game has a key for it.
std::optional<std::size_t> mouseKeyOf(int sdlButton) {
  // SDL numbers the middle button before the right one, so the slots are spelled out instead of
  // computed.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

}  // namespace

DesktopInput::DesktopInput(Engine& engine) : engine_(engine), gamepad_(engine) {
  // Pointer presses reach the widgets only through it: it must exist before the first one.
  engine_.service<PointerInput>();
}

UiState DesktopInput::uiState(bool caretOn) const {
  const PointerInput& pointer = engine_.service<PointerInput>();
  // While the cursor is locked there is no menu to navigate, so no focus is handed to the widgets.
  const GameObject* padFocus = engine_.input().cursorLocked() ? nullptr : gamepad_.focus();
  return {pointer.pressed(), pointer.focused(), caretOn, 0, padFocus};
}

// Needs both the game's lock and the player's consent, which Tab takes back or gives again.
bool DesktopInput::captured() const {
  return engine_.input().cursorLocked() && !freedByPlayer_;
}

// Losing the focus pauses the engine; the front end also reads the flag to mute the sound.
void DesktopInput::focus(bool focused) {
  focused_ = focused;
  engine_.setApplicationPaused(!focused);
}

void DesktopInput::handle(const SDL_Event& event, const Letterbox& letterbox) {
  const auto canvasAt = [&](float x, float y) { return letterbox.toCanvas({x, y}); };
  // SDL gives finger positions as a share of the window: 0.5 across a window 1280 wide is 640,
  // which the letterbox then maps to the canvas.
  const auto fingerAt = [&](const SDL_TouchFingerEvent& finger) {
    return canvasAt(finger.x * static_cast<float>(letterbox.windowWidth()),
                    finger.y * static_cast<float>(letterbox.windowHeight()));
  };
  switch (event.type) {
    // Sets a flag and no more; the front end quits the application after presenting the frame.
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus(true);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger's own events follow
      // Counts, not canvas pixels: the look speed must not depend on the window's size.
      if (captured())
        engine_.input().queueLook(
            {static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)});
      else
        pointer(canvasAt(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), kNoChange);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: mouseButton(event, letterbox); break;
    case SDL_FINGERDOWN: pointer(fingerAt(event.tfinger), 1); break;
    case SDL_FINGERUP: pointer(fingerAt(event.tfinger), 0); break;
    case SDL_FINGERMOTION: pointer(fingerAt(event.tfinger), kNoChange); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0); break;
    // Characters come from this event and not from the key codes, so keyboard layout and shift are
    // already applied.
    case SDL_TEXTINPUT: engine_.service<PointerInput>().type(event.text.text); break;
    // The gamepad goes by the game's lock and not by captured(), so freeing the mouse with Tab
    // leaves the controller in play.
    default: gamepad_.handle(event, engine_.input().cursorLocked()); break;
  }
}

void DesktopInput::pointer(glm::vec2 canvas, int down) {
  // The move is queued ahead of the button, so a press belongs to the new position.
  engine_.input().queuePointerMove(canvas);
  if (down != kNoChange) engine_.input().queuePointerButton(0, down == 1);
}

// Playing, the buttons are keys (the left one fires unless the bindings moved it), and so is the next
// one pressed while a binding waits for its key; on the menus the left one is the pointer's.
void DesktopInput::mouseButton(const SDL_Event& event, const Letterbox& letterbox) {
  const auto slot = mouseKeyOf(event.button.button);
  if (event.button.which == SDL_TOUCH_MOUSEID || !slot) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // A release follows the way its press was taken. A left press on a menu that then starts play
  // sets no bit, so its release still goes to the pointer although the mouse may be captured by
  // then.
  const bool asKey = down ? captured() || engine_.input().capturingKey() : mouseKeysDown_.test(*slot);
  if (asKey) {
    mouseKeysDown_.set(*slot, down);
    engine_.input().queueKey(kMouseKeys[*slot], down);
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  pointer(letterbox.toCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}),
          down ? 1 : 0);
}

// Queues a release for each mouse button still held as a key. The bit set must have no more slots
// than kMouseKeys has entries.
void DesktopInput::releaseMouseKeys() {
  for (std::size_t slot = 0; slot < mouseKeysDown_.size(); ++slot)
    if (mouseKeysDown_.test(slot)) engine_.input().queueKey(kMouseKeys[slot], false);
  // With the bits cleared, the real release that comes later is not queued as a key a second time.
  mouseKeysDown_.reset();
}

bool DesktopInput::typing(int sdlKey, bool down) {
  PointerInput& pointer = engine_.service<PointerInput>();
  if (!pointer.focused()) return false;
  // Releases are swallowed too while a widget has the typing focus, so the game sees none of the
  // key.
  if (!down) return true;
  // Enter and Escape end the typing and stop here, so the same press does not also act in the
  // game.
  if (sdlKey == SDLK_RETURN || sdlKey == SDLK_KP_ENTER || sdlKey == SDLK_ESCAPE) pointer.endTyping();
  if (sdlKey == SDLK_BACKSPACE) pointer.backspace();
  return true;
}

void DesktopInput::key(int sdlKey, bool down, bool repeat) {
  // Comes before the repeat check, so a held backspace goes on deleting.
  if (typing(sdlKey, down)) return;
  if (repeat) return;
  // Tab frees or recaptures the mouse and is still queued for the game as a key.
  if (sdlKey == SDLK_TAB && down) freedByPlayer_ = !freedByPlayer_;
  if (const auto code = keyOf(sdlKey)) engine_.input().queueKey(*code, down);
}

DesktopInput::WindowKey DesktopInput::windowKey(const SDL_Event& event) const {
  std::optional<KeyCode> code;
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    // A button is a key only while playing.
    const auto slot = mouseKeyOf(event.button.button);
    if (slot && captured() && event.button.which != SDL_TOUCH_MOUSEID) code = kMouseKeys[*slot];
  } else {
    const SDL_Keycode sdlKey = event.key.keysym.sym;
    // Checked ahead of the key map, so Alt with Enter works whatever the bindings say, even while
    // one waits for its key.
    if ((sdlKey == SDLK_RETURN || sdlKey == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT))
      return WindowKey::Fullscreen;
    code = keyOf(sdlKey);
  }
  const Input& input = engine_.input();
  // A key wanted for a binding is the game's, whatever it does now.
  if (!code || input.capturingKey()) return WindowKey::None;
  // The key is read through the player's bindings, so full screen and screenshot follow the key
  // map and not the physical F11 and F12.
  const auto read = input.keyMap().read(*code);
  if (read == KeyCode::F11) return WindowKey::Fullscreen;
  if (read == KeyCode::F12) return WindowKey::Screenshot;
  return WindowKey::None;
}

void DesktopInput::update(SDL_Window* window) {
  gamepad_.update(engine_.input().cursorLocked(), engine_.time().unscaledDeltaTime());
  // Once the game unlocks the cursor, an earlier Tab is forgotten: the next lock captures the
  // mouse again.
  if (!engine_.input().cursorLocked()) freedByPlayer_ = false;
  const bool capture = captured();
  // SDL is called on a change alone, not every frame; the same holds for text input below.
  if (capture != wasCaptured_) {
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window, capture ? SDL_TRUE : SDL_FALSE);
    // A held trigger must not stay held once the mouse is free.
    if (!capture) {
      engine_.service<TouchControls>().queue("Fire", false);
      releaseMouseKeys();
    }
    wasCaptured_ = capture;
  }
  // Text input follows the widget that has the typing focus, picked up here after the frame's
  // events.
  const bool text = engine_.service<PointerInput>().focused() != nullptr;
  if (text != textInput_) {
    text ? SDL_StartTextInput() : SDL_StopTextInput();
    textInput_ = text;
  }
}

}  // namespace platform::desktop
