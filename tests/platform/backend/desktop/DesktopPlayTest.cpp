/*
 * Plays the game through its window by queueing SDL events and letting the engine's frames read
 * them, then checks the outcome in scenes, prefs, the player's view and rounds, and the captured
 * picture. A click starts from a path: the shown object is looked up, its rectangle comes from the
 * collected draw list, and the centre is mapped through the letterbox to window coordinates. A
 * queued event does nothing until run() steps the engine, so the order is push, run, then look.
 * Each test begins at scene 0 and carries its state from step to step, so later steps rely on
 * earlier ones.
 */
#include <SDL2/SDL.h>

#include <algorithm>

#include "DesktopFixture.h"
#include "autoplay/ScreenView.h"
#include "gameplay/player/GameStat.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/Widgets.h"

namespace {

/// A person at the window: every step below is an SDL event in the window's queue, read by the window
/// in the engine's frames as they run (set-up and time passing aside).
class DesktopPlayTest : public testing_support::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // A skip or fatal assertion in the base SetUp returns only from that function, so this line is
    // still reached and the pointer has to be tested.
    if (frontEnd) frontEnd->attach(false);
  }

  static void push(SDL_Event event) { SDL_PushEvent(&event); }

  /// A left click at the centre of the shown object whose path ends with `path`, where it is drawn.
  void clickOn(const std::string& path) {
    const platform::GameObject* object = autoplay::ScreenView(game.engine).shown(path);
    // A failed assertion leaves only this helper; the calling test goes on to its next step.
    ASSERT_NE(object, nullptr) << path;
    const auto rect = platform::UiDrawList::drawnRect(platform::UiDrawList::collect(game.engine), *object);
    ASSERT_TRUE(rect) << path;
    // Drawn rectangles are in canvas units while SDL reports the mouse in window units, so the
    // centre has to be converted.
    const glm::vec2 window =
        frontEnd->letterbox().toWindow({rect->x + rect->width / 2, rect->y + rect->height / 2});
    mouseButton(SDL_MOUSEBUTTONDOWN, window);
    mouseButton(SDL_MOUSEBUTTONUP, window);
    run("frames 3\n");
  }

  // Positions are cut to whole units, as SDL's fields are integers: 412.7 becomes 412. Callers
  // leave the position at the origin where only the button matters.
  static void mouseButton(Uint32 type, glm::vec2 window = {0, 0}, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = static_cast<int>(window.x);
    event.button.y = static_cast<int>(window.y);
    push(event);
  }

  void key(SDL_Keycode code) {
    // Frames run after the press as well as after the release, so the key is seen down for two
    // frames before it goes up.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.keysym.sym = code;
      push(event);
      run("frames 2\n");
    }
  }

  /// Each of the results' rows shows its label inside the panel, legible on the panel's ground, with a
  /// number to its right on the same row.
  void expectLabelledRows(const std::string& panelPath, std::initializer_list<const char*> labels) {
    const auto items = platform::UiDrawList::collect(game.engine);
    const platform::GameObject* panelObject = autoplay::ScreenView(game.engine).shown(panelPath);
    ASSERT_NE(panelObject, nullptr) << panelPath;
    const auto panel = platform::UiDrawList::drawnRect(items, *panelObject);
    ASSERT_TRUE(panel);
    const auto inside = [&](const platform::Rect& r) {
      return r.x >= panel->x && r.y >= panel->y && r.x + r.width <= panel->x + panel->width &&
             r.y + r.height <= panel->y + panel->height;
    };
    // A widget that is not text gives an empty string, which matches no label and is refused as a
    // value below.
    const auto textOf = [](const platform::UiDrawItem& item) {
      const auto* text = dynamic_cast<const platform::Text*>(item.widget);
      return text ? text->text : std::string();
    };
    const platform::desktop::Picture shown = frontEnd->capture();
    // The panel's plain ground is sampled 8 units in from its lower left corner, as the colour the
    // labels must stand out from.
    const platform::Color ground = pixel(shown, {panel->x + 8, panel->y + panel->height - 8});
    for (const char* label : labels) {
      const auto drawn = std::find_if(items.begin(), items.end(), [&](const auto& item) {
        return textOf(item) == label && inside(item.rect);
      });
      ASSERT_NE(drawn, items.end()) << label << " is not drawn inside the panel";
      const platform::Rect& row = drawn->rect;
      // Counts the samples, two units apart, that differ from the ground. A label of 100 by 20
      // gives 50 x 10 = 500 samples, of which at least 21 must differ.
      int inked = 0;
      for (float y = row.y; y < row.y + row.height; y += 2)
        for (float x = row.x; x < row.x + row.width; x += 2)
          inked += near(pixel(shown, {x, y}), ground, 0.2f) ? 0 : 1;
      EXPECT_GT(inked, 20) << label << " cannot be read on the panel";
      const bool valued = std::any_of(items.begin(), items.end(), [&](const auto& item) {
        const std::string value = textOf(item);
        const float middle = item.rect.y + item.rect.height / 2;
        // Only digits count as a number. For a label at x 100, y 50, sized 200 by 40, the number
        // must start at x 299 or beyond, with its middle between y 50 and 90.
        return !value.empty() && std::all_of(value.begin(), value.end(), ::isdigit) && inside(item.rect) &&
               item.rect.x >= row.x + row.width - 1 && middle > row.y && middle < row.y + row.height;
      });
      EXPECT_TRUE(valued) << label << " has no number on its row";
    }
  }

  // Dereferences the kit's player at once, so a level has to be running before this is called.
  platform::kit::KitPlayer& player() { return *game.engine.service<platform::kit::ShooterKit>().player(); }
};

TEST_F(DesktopPlayTest, MouseAndKeysTakeThePlayerFromTheMenuThroughALevelToTheNextOne) {
  ASSERT_EQ(game.engine.loadSceneNow(0), "");
  // No input is sent during the nine seconds: the first scene has to reach the menu by itself.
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
  // The turn is given a second to settle before the yaw is compared to within a hundredth of a
  // degree.
  run("wait 1\n");
  EXPECT_NEAR(player().look->yaw, yaw + 100 * player().look->sensitivity * player().look->kDegreesPerCount,
              0.01f);

  // The left button fires while it is held, and only then.
  const int rounds = player().inventory->current->bulletsLeft;
  mouseButton(SDL_MOUSEBUTTONDOWN);
  run("wait 0.5\n");
  const int afterHold = player().inventory->current->bulletsLeft;
  // At least three rounds must go, which one shot per press would not do: from 30, 27 passes and
  // 28 fails.
  EXPECT_LT(afterHold, rounds - 2);
  mouseButton(SDL_MOUSEBUTTONUP);
  run("wait 0.5\n");
  // Read half a second after the release, so that a shot already under way is not taken for
  // continued fire.
  const int afterRelease = player().inventory->current->bulletsLeft;
  run("wait 0.5\n");
  EXPECT_EQ(player().inventory->current->bulletsLeft, afterRelease);

  key(SDLK_ESCAPE);
  run("expect active GameStat.PausePanel\nexpect timescale 0\nexpect cursor free\n");
  // This press arrives while the time scale is 0, so closing the panel cannot depend on game time
  // passing.
  key(SDLK_ESCAPE);
  run("expect inactive GameStat.PausePanel\nexpect timescale 1\nexpect cursor locked\n");

  run("kit kill enemy\nframes 3\nwait 1.2\nkit kill enemy\nframes 3\nwait 1.2\nkit kill enemy\nframes 3\n"
      "expect enemies 0\nwait 7.5\nexpect active GameStat.giftPanel\n");
  clickOn("GiftPanelGroup/NoThanks");
  run("wait 3.5\nexpect active GameStat.StatsPanel\n");
  expectLabelledRows("Hud/StatsPanel", {"Kills", "Headshots", "Time left", "Coin packs", "Total coins"});
  clickOn("CompletePanel/NextButton");
  // The next level runs in the same scene, so the scene's name alone proves nothing; the
  // objectives panel and the level number of 1 show that the game moved on.
  run("wait 1\nexpect scene Chapter_1\nexpect active OnObjectives.ObjectivePanel\nexpect pref 0Level_Num "
      "1\n");
}

// Fire put on the right button on the controls page: the button pressed while the row waits becomes
// fire's, and in a level the right button fires and the left one no longer does.
TEST_F(DesktopPlayTest, FireFollowsItsBindingOntoAnotherMouseButton) {
  ASSERT_EQ(game.engine.loadSceneNow(0), "");
  run("pref set OnlyOnce int 1\npref set AutoFire int 0\nwait 9\nexpect scene MainMenu\n");
  clickOn("TopBar/UIRoot/SettingBtn");
  clickOn("SettingsPanel/UIRoot/ControlsButton");
  clickOn("Rows/ControlFire");
  // The row is already waiting, since clickOn ran frames after its click; this press is therefore
  // taken as the new binding.
  mouseButton(SDL_MOUSEBUTTONDOWN, {0, 0}, SDL_BUTTON_RIGHT);
  mouseButton(SDL_MOUSEBUTTONUP, {0, 0}, SDL_BUTTON_RIGHT);
  run("frames 3\nexpect text #ControlFire/Key MouseRight\nexpect pref KeyBinding_Fire MouseRight\n");
  clickOn("Controls/ControlsClose");
  clickOn("SettingsPanel/UIRoot/SettingsCloseButton");
  // The level is chosen through prefs instead of the menus, so they must be set before the load.
  run("pref set InfiniteMode text No\npref set SelectedEnvironment int 0\npref set 0Level_Num int 0\n"
      "load Chapter_1\nframes 3\nkit ai off\nkit god on\nwait 1\n");
  clickOn("ObjectivePanel/OkButton");
  run("wait 3\nexpect cursor locked\n");

  // Returns the rounds spent while the button was held for half a second: 30 before and 24 after
  // gives 6, and 0 means that it did not fire.
  const auto roundsAfterHolding = [&](Uint8 button) {
    const int rounds = player().inventory->current->bulletsLeft;
    mouseButton(SDL_MOUSEBUTTONDOWN, {0, 0}, button);
    run("wait 0.5\n");
    mouseButton(SDL_MOUSEBUTTONUP, {0, 0}, button);
    run("frames 3\n");
    return rounds - player().inventory->current->bulletsLeft;
  };
  EXPECT_EQ(roundsAfterHolding(SDL_BUTTON_LEFT), 0);
  EXPECT_GT(roundsAfterHolding(SDL_BUTTON_RIGHT), 2);
  // Lets the last right-button shot pass before the next count. Had the release been missed,
  // firing would go on and the middle button would appear to spend rounds.
  run("wait 0.5\n");
  EXPECT_EQ(roundsAfterHolding(SDL_BUTTON_MIDDLE), 0) << "the right button was let go";
}

TEST_F(DesktopPlayTest, TheTeamScreenShowsTheChosenTeamMateLarge) {
  ASSERT_EQ(game.engine.loadSceneNow(0), "");
  run("pref set OnlyOnce int 1\nwait 9\nexpect scene MainMenu\n");
  clickOn("MainMenuPanel/TeamBtn");
  // The middle of the large picture, where the team-mate's face is, and the screen's ground beside it.
  const glm::vec2 face{600, 470}, ground{1000, 470};
  const platform::desktop::Picture first = frontEnd->capture();
  // A face point that matched the ground would mean that no picture was drawn there.
  EXPECT_FALSE(near(pixel(first, face), pixel(first, ground), 0.1f));
  clickOn("Thumbnails/Member2");
  // The same point is compared before and after the choice, 140 units above the face point, so a
  // picture that stayed the same would fail.
  EXPECT_FALSE(near(pixel(frontEnd->capture(), {600, 330}), pixel(first, {600, 330}), 0.1f));
}

}  // namespace
