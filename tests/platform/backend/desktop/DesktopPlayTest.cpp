#include <SDL2/SDL.h>

#include "DesktopFixture.h"
#include "autoplay/ScreenView.h"
#include "gameplay/player/GameStat.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/ui/UiDrawList.h"

namespace {

/// A person at the window: every step below is an SDL event in the window's queue, read by the window
/// in the engine's frames as they run (set-up and time passing aside).
class DesktopPlayTest : public testing_support::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    if (frontEnd) frontEnd->attach(false);
  }

  static void push(SDL_Event event) { SDL_PushEvent(&event); }

  /// A left click at the centre of the shown object whose path ends with `path`, where it is drawn.
  void clickOn(const std::string& path) {
    const platform::GameObject* object = autoplay::ScreenView(game.engine).shown(path);
    ASSERT_NE(object, nullptr) << path;
    const auto rect = platform::UiDrawList::drawnRect(platform::UiDrawList::collect(game.engine), *object);
    ASSERT_TRUE(rect) << path;
    const glm::vec2 window =
        frontEnd->letterbox().toWindow({rect->x + rect->width / 2, rect->y + rect->height / 2});
    mouseButton(SDL_MOUSEBUTTONDOWN, window);
    mouseButton(SDL_MOUSEBUTTONUP, window);
    run("frames 3\n");
  }

  static void mouseButton(Uint32 type, glm::vec2 window = {0, 0}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(window.x);
    event.button.y = static_cast<int>(window.y);
    push(event);
  }

  void key(SDL_Keycode code) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.keysym.sym = code;
      push(event);
      run("frames 2\n");
    }
  }

  platform::kit::KitPlayer& player() { return *game.engine.service<platform::kit::ShooterKit>().player(); }
};

TEST_F(DesktopPlayTest, MouseAndKeysTakeThePlayerFromTheMenuThroughALevelToTheNextOne) {
  ASSERT_EQ(game.engine.loadSceneNow(0), "");
  run("pref set OnlyOnce int 1\npref set AutoFire int 0\nwait 9\nexpect scene MainMenu\n");
  for (const char* path : {"MainMenuPanel/ModesBtn", "ModeSelection/CampaignBtn",
                           "LevelSelection/Levels/Level1", "WeaponSelection/SelectBtn"})
    clickOn(path);
  run("wait 3\nexpect scene Chapter_1\nkit ai off\nkit god on\n");
  clickOn("ObjectivePanel/OkButton");
  run("wait 3\nexpect cursor locked\n");

  // The captured mouse turns the view by its counts, whatever the window's size.
  const float yaw = player().look->yaw;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 100;
  push(motion);
  run("wait 1\n");
  EXPECT_NEAR(player().look->yaw, yaw + 100 * player().look->sensitivity * player().look->kDegreesPerCount,
              0.01f);

  // The left button fires while it is held, and only then.
  const int rounds = player().inventory->current->bulletsLeft;
  mouseButton(SDL_MOUSEBUTTONDOWN);
  run("wait 0.5\n");
  const int afterHold = player().inventory->current->bulletsLeft;
  EXPECT_LT(afterHold, rounds - 2);
  mouseButton(SDL_MOUSEBUTTONUP);
  run("wait 0.5\n");
  const int afterRelease = player().inventory->current->bulletsLeft;
  run("wait 0.5\n");
  EXPECT_EQ(player().inventory->current->bulletsLeft, afterRelease);

  key(SDLK_ESCAPE);
  run("expect active GameStat.PausePanel\nexpect timescale 0\nexpect cursor free\n");
  key(SDLK_ESCAPE);
  run("expect inactive GameStat.PausePanel\nexpect timescale 1\nexpect cursor locked\n");

  run("kit kill enemy\nframes 3\nwait 1.2\nkit kill enemy\nframes 3\nwait 1.2\nkit kill enemy\nframes 3\n"
      "expect enemies 0\nwait 7.5\nexpect active GameStat.giftPanel\n");
  clickOn("GiftPanelGroup/NoThanks");
  run("wait 3.5\nexpect active GameStat.StatsPanel\n");
  clickOn("CompletePanel/NextButton");
  run("wait 1\nexpect scene Chapter_1\nexpect active OnObjectives.ObjectivePanel\nexpect pref 0Level_Num "
      "1\n");
}

}  // namespace
