/*
 * Turns controller events into entries in the engine's input queue, with a playing flag choosing
 * between the game's controls and menu navigation. handle sorts the events, and axis and button
 * translate them. The last stick and trigger states are kept, so sticks and triggers queue changes
 * and not every small movement. A held right stick sends no new events, so update must run once a
 * frame to keep the view turning. On menus the focus is found afresh among the controls drawn at
 * that moment, and a press goes through the pointer.
 */
#include "platform/backend/desktop/DesktopGamepad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/touch/TouchControls.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/Widgets.h"

namespace platform::desktop {

namespace {

// A resting stick is rarely at zero: below this share of its travel it counts as centred.
constexpr float kDeadZone = 0.25f;
// The same threshold serves press and release; exactly half counts as up.
constexpr float kTriggerDown = 0.5f;
// Sideways distance counts this much more than distance ahead when picking the next control.
constexpr float kSidewaysWeight = 2.0f;

// The range is lopsided: -32768 divided by 32767 falls just below -1, hence the clamp.
float unit(Sint16 value) {
  return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

// Values outside the zone are not rescaled: 0.24 gives 0, while 0.25 gives 0.25.
float dead(float value) {
  return std::abs(value) < kDeadZone ? 0.0f : value;
}

glm::vec2 centre(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Meant for a single moveFocus call: the raw pointer owns nothing, and the chosen control is kept
// through shared_from_this.
struct Pressable {
  GameObject* control;
  Rect rect;
};

/// The controls a tap at the centre of their drawing reaches, each once, in drawing order.
std::vector<Pressable> pressables(const std::vector<UiDrawItem>& items) {
  std::vector<Pressable> found;
  for (const UiDrawItem& item : items) {
    // Text items are passed over; other items ask which control a tap at their centre would reach.
    if (dynamic_cast<const Text*>(item.widget)) continue;
    GameObject* control = UiDrawList::controlAt(items, centre(item.rect));
    // Several items may lead to the same control, so later finds of it are dropped.
    if (!control ||
        std::any_of(found.begin(), found.end(), [&](const Pressable& p) { return p.control == control; }))
      continue;
    if (const auto rect = UiDrawList::drawnRect(items, *control)) found.push_back({control, *rect});
  }
  return found;
}

}  // namespace

// SDL counts subsystem starts, so this one is paired with the quit in the destructor.
DesktopGamepad::DesktopGamepad(Engine& engine) : engine_(engine) {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

DesktopGamepad::~DesktopGamepad() {
  // Controllers are closed while their subsystem is still up.
  for (SDL_GameController* controller : opened_) SDL_GameControllerClose(controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool DesktopGamepad::handle(const SDL_Event& event, bool playing) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device SDL passes a device index, but for a removed one an instance id, which
      // is why removed compares ids. A controller that fails to open is not kept, yet the event
      // still counts as handled.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
        opened_.push_back(controller);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: removed(event.cdevice.which); return true;
    case SDL_CONTROLLERAXISMOTION: axis(event.caxis.axis, unit(event.caxis.value), playing); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, playing);
      return true;
    default: return false;
  }
}

// A controller pulled out mid-fight must not leave the trigger held or the player walking.
void DesktopGamepad::removed(int instance) {
  std::erase_if(opened_, [instance](SDL_GameController* controller) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != instance) return false;
    SDL_GameControllerClose(controller);
    return true;
  });
  // Zero takes the same path as a stick or trigger let go, so releases are queued just for what
  // was held.
  for (const auto which :
       {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTX,
        SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_CONTROLLER_AXIS_TRIGGERLEFT})
    axis(which, 0, engine_.input().cursorLocked());
}

const GameObject* DesktopGamepad::focus() const {
  return focus_.live();
}

// Scaling by the frame's time keeps the turn rate steady: full deflection over a sixtieth of a
// second gives 1800 / 60 = 30 counts.
void DesktopGamepad::update(bool playing, double seconds) {
  if (playing && look_ != glm::vec2{0, 0})
    engine_.input().queueLook(look_ * kLookCountsPerSecond * static_cast<float>(seconds));
}

void DesktopGamepad::axis(int axis, float value, bool playing) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY: {
      // The two axes arrive in separate events, so the other one is carried over from the last
      // state.
      glm::vec2 move = move_;
      (axis == SDL_CONTROLLER_AXIS_LEFTX ? move.x : move.y) = dead(value);
      // One push moves the focus one step: going from 0.3 to 0.8 does nothing more until the stick
      // has been back in the dead zone.
      if (!playing && !navigating_ && move != glm::vec2{0, 0}) moveFocus(move);
      navigating_ = !playing && move != glm::vec2{0, 0};
      // The record's stick is forward-positive; the controller's is down-positive.
      if (playing && move != move_) engine_.input().queueStick({move.x, -move.y});
      move_ = move;
      break;
    }
    case SDL_CONTROLLER_AXIS_RIGHTX: look_.x = dead(value); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: look_.y = dead(value); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      // Flips the state and queues it when the threshold is crossed: 0.6 queues a press, 0.9 after
      // it nothing, 0.4 a release.
      if ((value > kTriggerDown) != fire_) engine_.service<TouchControls>().queue("Fire", fire_ = !fire_);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      if ((value > kTriggerDown) != grenade_) key(KeyCode::G, grenade_ = !grenade_);
      break;
    default: break;
  }
}

void DesktopGamepad::button(int button, bool down, bool playing) {
  // Handled before the modes part, so it works in play and on menus alike.
  if (button == SDL_CONTROLLER_BUTTON_START) return key(KeyCode::Back, down);
  playing ? playButton(button, down) : menuButton(button, down);
}

void DesktopGamepad::playButton(int button, bool down) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_B: key(KeyCode::R, down); break;
    case SDL_CONTROLLER_BUTTON_Y:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: key(KeyCode::E, down); break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: key(KeyCode::Q, down); break;
    default: break;
  }
}

void DesktopGamepad::menuButton(int button, bool down) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_B: key(KeyCode::Back, down); break;
    case SDL_CONTROLLER_BUTTON_A:
      // The road a tap takes: the pointer goes to the control's centre and presses there.
      if (const GameObject* control = focus_.live()) {
        const auto rect = UiDrawList::drawnRect(UiDrawList::collect(engine_), *control);
        if (rect) engine_.input().queuePointerMove(centre(*rect));
        // If the control is no longer drawn, a press is dropped but a release still goes out, so
        // the pointer is not left held down.
        if (rect || !down) engine_.input().queuePointerButton(0, down);
      }
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      if (down) moveFocus({0, -1});
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      if (down) moveFocus({0, 1});
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      if (down) moveFocus({-1, 0});
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      if (down) moveFocus({1, 0});
      break;
    default: break;
  }
}

// From the focused control to the nearest one whose centre lies that way (canvas y down); with no
// focus shown yet, the first step lands on the top-left control.
void DesktopGamepad::moveFocus(glm::vec2 direction) {
  const std::vector<Pressable> controls = pressables(UiDrawList::collect(engine_));
  if (controls.empty()) return;
  // A focus that has died or is not among the controls found gives the end, and the search starts
  // afresh.
  const auto from = std::find_if(controls.begin(), controls.end(),
                                 [&](const Pressable& p) { return p.control == focus_.live(); });
  const Pressable* best = nullptr;
  float bestScore = 0;
  for (const Pressable& candidate : controls) {
    float score = 0;
    if (from == controls.end()) {
      // The smallest sum of x and y counts as top-left.
      score = candidate.rect.y + candidate.rect.x;
    } else {
      const glm::vec2 offset = centre(candidate.rect) - centre(from->rect);
      // Normalising needs a direction that is not zero; the d-pad and stick callers see to that.
      const float ahead = glm::dot(offset, glm::normalize(direction));
      // Drops the focused control itself, at offset zero, and whatever lies level with it or
      // behind.
      if (ahead <= 1.0f) continue;
      // Pushing right, a control at offset (100, 0) scores 100 and one at (60, 30) scores 60 + 2 *
      // 30 = 120, so the first wins. The max keeps rounding from putting a negative number under
      // the root.
      score = ahead + kSidewaysWeight * std::sqrt(std::max(0.0f, glm::dot(offset, offset) - ahead * ahead));
    }
    // On equal scores the one drawn earlier stays.
    if (!best || score < bestScore) best = &candidate, bestScore = score;
  }
  // With nothing that way, the focus stays where it was.
  if (best) focus_ = best->control->shared_from_this();
}

void DesktopGamepad::key(KeyCode code, bool down) {
  engine_.input().queueGameKey(code, down);
}

}  // namespace platform::desktop
