/*
 * Plays the game with SDL controller events alone, from the menus into a level, and checks focus,
 * view, rounds, weapon and pause. Menu items are reached by steering the focus with the D-pad,
 * comparing drawn positions after each step, and then pressing A. Sticks and triggers keep their
 * last value until another axis event changes it, so a test holds one by letting time pass and
 * must send 0 to let go. The single test is one long session in which the later round counts
 * depend on the earlier shots.
 */
#include <SDL2/SDL.h>

#include "DesktopFixture.h"
#include "autoplay/ScreenView.h"
#include "gameplay/player/CustomCharacterController.h"
#include "platform/backend/desktop/DesktopGamepad.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/ui/UiDrawList.h"

namespace {

/// A person with a game controller at the window: SDL controller events in the window's queue.
class GamepadTest : public testing_support::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    if (frontEnd) frontEnd->attach(false);
  }

  static void axis(SDL_GameControllerAxis which, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = static_cast<Uint8>(which);
    event.caxis.value = value;
    SDL_PushEvent(&event);
  }

  void press(SDL_GameControllerButton which) {
    for (const Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.cbutton.button = static_cast<Uint8>(which);
      SDL_PushEvent(&event);
      run("frames 2\n");
    }
  }

  // Null while no control has the focus, as before the controller is first used and during play.
  const platform::GameObject* focus() { return frontEnd->input().uiState(false).padFocus; }

  /// D-pad steps until the focus is on the object whose path ends with `path`.
  void focusOn(const std::string& path) {
    const platform::GameObject* target = autoplay::ScreenView(game.engine).shown(path);
    ASSERT_NE(target, nullptr) << path;
    // Measured again on each call, so a target that moves as the focus steps is still followed.
    const auto at = [&] {
      return platform::UiDrawList::drawnRect(platform::UiDrawList::collect(game.engine), *target);
    };
    ASSERT_TRUE(at());
    // The first press brings up a focus where there is none; the loop below dereferences it.
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    // Twenty steps at most, so a target that cannot be reached ends in the assertion below instead
    // of an endless loop.
    for (int step = 0; step < 20 && focus() != target; ++step) {
      const auto from = platform::UiDrawList::drawnRect(platform::UiDrawList::collect(game.engine), *focus());
      ASSERT_TRUE(from);
      const float dx = at()->x - from->x, dy = at()->y - from->y;
      // Steps along the axis with the larger gap: dx 50 and dy -120 goes up, dx 300 and dy -120
      // goes right. Equal gaps go vertically.
      press(std::abs(dx) > std::abs(dy)
                ? (dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                : (dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP));
    }
    ASSERT_EQ(focus(), target) << path;
  }

  platform::kit::KitPlayer& player() { return *game.engine.service<platform::kit::ShooterKit>().player(); }
};

TEST_F(GamepadTest, TheControllerTakesThePlayerThroughTheMenusAndPlays) {
  ASSERT_EQ(game.engine.loadSceneNow(0), "");
  run("pref set OnlyOnce int 1\npref set AutoFire int 0\nwait 9\nexpect scene MainMenu\n");
  EXPECT_EQ(focus(), nullptr) << "no focus is shown before the controller is used";
  focusOn("MainMenuPanel/ModesBtn");
  const auto rect = platform::UiDrawList::drawnRect(platform::UiDrawList::collect(game.engine), *focus());
  // The sample lies 3 units left of the control, at half its height, because the frame is drawn
  // outside its rectangle.
  EXPECT_TRUE(
      near(pixel(frontEnd->capture(), {rect->x - 3, rect->y + rect->height / 2}), {0.96f, 0.72f, 0.16f, 1}))
      << "the focused control is framed";
  for (const char* path : {"MainMenuPanel/ModesBtn", "ModeSelection/CampaignBtn",
                           "LevelSelection/Levels/Level1", "WeaponSelection/SelectBtn"}) {
    focusOn(path);
    press(SDL_CONTROLLER_BUTTON_A);
    run("frames 2\n");
  }
  run("wait 3\nexpect scene Chapter_1\nkit ai off\nkit god on\n");
  focusOn("ObjectivePanel/OkButton");
  press(SDL_CONTROLLER_BUTTON_A);
  run("wait 3\nexpect cursor locked\n");
  EXPECT_EQ(focus(), nullptr) << "no focus is shown while playing";

  // A full right-stick deflection held for a second turns by the same amount whatever the frame rate.
  const float yaw = player().look->yaw;
  // One event is enough to hold the stick over, as no other axis event follows until the 0.
  axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  run("wait 1\n");
  axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
  run("wait 0.5\n");  // the look eases out
  // One second of full deflection gives kLookCountsPerSecond counts, turned into degrees as mouse
  // counts are. The 3 degrees of tolerance leave room for the easing at either end.
  EXPECT_NEAR(player().look->yaw - yaw,
              platform::desktop::DesktopGamepad::kLookCountsPerSecond * player().look->sensitivity *
                  player().look->kDegreesPerCount,
              3.0f);
  const float stopped = player().look->yaw;
  run("wait 0.5\n");
  EXPECT_EQ(player().look->yaw, stopped) << "a centred stick still turns";

  // The right trigger fires while it is held, and only then.
  const int rounds = player().inventory->current->bulletsLeft;
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  run("wait 0.5\n");
  // Three rounds or more must go, so a single shot per pull fails.
  EXPECT_LT(player().inventory->current->bulletsLeft, rounds - 2);
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  run("wait 0.5\n");
  const int afterRelease = player().inventory->current->bulletsLeft;
  run("wait 0.5\n");
  EXPECT_EQ(player().inventory->current->bulletsLeft, afterRelease);

  // The trigger is never let go in what follows; only the removal of the controller can end the
  // fire.
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  run("wait 0.3\n");
  SDL_Event unplugged{};
  unplugged.type = SDL_CONTROLLERDEVICEREMOVED;
  SDL_PushEvent(&unplugged);
  run("wait 0.5\n");
  const int afterUnplug = player().inventory->current->bulletsLeft;
  run("wait 0.5\n");
  EXPECT_EQ(player().inventory->current->bulletsLeft, afterUnplug) << "an unplugged controller still fires";

  press(SDL_CONTROLLER_BUTTON_X);
  run("wait 4\n");
  // Compared with the count taken before the first shot, so the reload has to restore every round
  // fired since, within the four seconds.
  EXPECT_EQ(player().inventory->current->bulletsLeft, rounds) << "X reloads";
  run("pref set SMG3 int 1\npref set BLASTER int 1\n");
  const int gun = game.engine.findFirst<CustomCharacterController>()->CrntGun;
  press(SDL_CONTROLLER_BUTTON_Y);
  // With both prefs set, the expected step is from 3 to 1, and from any other gun to 3.
  EXPECT_EQ(game.engine.findFirst<CustomCharacterController>()->CrntGun, gun == 3 ? 1 : 3)
      << "Y takes the next owned weapon";

  press(SDL_CONTROLLER_BUTTON_START);
  run("expect active GameStat.PausePanel\nexpect timescale 0\n");
  // B has to close the panel while the time scale is still 0.
  press(SDL_CONTROLLER_BUTTON_B);
  run("expect inactive GameStat.PausePanel\nexpect timescale 1\n");
}

}  // namespace
