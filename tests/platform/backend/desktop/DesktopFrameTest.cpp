/*
 * Checks the desktop window from end to end: the shipped game runs on a simulated clock, is drawn
 * off screen and is judged by the pixels of a captured picture. Input travels the other way, as
 * SDL events pushed into the queue; frontEnd->frame() takes them in, and the engine frame after it
 * lets the game see them, so the two calls must keep that order. Most cases reach their game state
 * through scenario scripts. Positions are canvas units, which the letterbox converts into window
 * pixels.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <set>

#include "DesktopFixture.h"
#include "platform/backend/desktop/SpritePalette.h"
#include "platform/backend/desktop/WorldView.h"
#include "platform/core/GameObject.h"
#include "platform/crosspromo/CrossPromoClientController.h"
#include "platform/input/Input.h"
#include "platform/kit/KitLookController.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/scene/Scene.h"
#include "platform/touch/TouchControls.h"
#include "platform/ui/Widgets.h"

namespace {

using platform::Color;
using platform::desktop::Picture;
using platform::desktop::SpritePalette;

/// Hears the application go to the background and come back.
class PauseListener : public platform::Component {
  SF_COMPONENT(PauseListener)

 public:
  // One entry per call, in order: true for going to the background, false for coming back.
  std::vector<bool> heard;
  static void reflect(platform::TypeBuilder<PauseListener>&) {}
  void onApplicationPause(bool paused) override { heard.push_back(paused); }
};

class DesktopFrameTest : public testing_support::DesktopFixture {
 protected:
  void openMenu() {
    // loadSceneNow() answers with an error text, so an empty one means success.
    ASSERT_EQ(game.engine.loadSceneNow(0), "");
    // The privacy notice of a first launch would cover the menu.
    run("pref set OnlyOnce int 1\nwait 9\nexpect scene MainMenu\n");
  }

  // Finds the first text with exactly this wording on an object that is active together with its
  // parents, so a label in a hidden panel does not count. Gives null when there is none.
  const platform::Text* label(const std::string& text) const {
    for (const platform::Text* candidate : game.engine.findAll<platform::Text>())
      if (candidate->text == text && candidate->gameObject().activeInHierarchy()) return candidate;
    return nullptr;
  }

  /// Pixels of the rectangle that differ from its top-left corner's.
  static int pixelsUnlike(const Picture& picture, const platform::Rect& rect) {
    // The reference colour is taken one unit inside the corner, so that point has to lie on plain
    // background.
    const Color corner = pixel(picture, {rect.x + 1, rect.y + 1});
    int count = 0;
    // The grid step is 1.5 canvas units, so the result counts samples, not pixels: a rectangle of
    // 300 by 80 has 200 × 54 = 10,800 of them. The tolerance of 0.1 lets slight shading pass as
    // background.
    for (float y = rect.y; y < rect.y + rect.height; y += 1.5f)
      for (float x = rect.x; x < rect.x + rect.width; x += 1.5f)
        count += near(pixel(picture, {x, y}), corner, 0.1f) ? 0 : 1;
    return count;
  }

  void clickAt(glm::vec2 canvas) {
    // SDL mouse events carry window pixels, so the canvas point is converted first.
    const glm::vec2 window = frontEnd->letterbox().toWindow(canvas);
    // Press and release are both queued before the one frame below, which makes a whole click
    // within a single frame.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<int>(window.x);
      event.button.y = static_cast<int>(window.y);
      // SDL copies the event into its queue, so the local may go out of scope.
      SDL_PushEvent(&event);
    }
    // The window fills the input record; the next frame's hit test turns it into a click.
    frontEnd->frame();
    game.engine.runFrame();
  }
};

TEST_F(DesktopFrameTest, SplashShowsItsPicture) {
  ASSERT_EQ(game.engine.loadSceneNow(0), "");
  game.engine.runFrame();
  const Picture picture = frontEnd->capture();
  ASSERT_EQ(picture.width, kWidth);
  EXPECT_TRUE(near(pixel(picture, {960, 540}), SpritePalette::of("splash")));
}

TEST_F(DesktopFrameTest, MenuShowsTheStartButtonInItsColourAndItsLabels) {
  openMenu();
  const Picture picture = frontEnd->capture();
  const auto* start = game.engine.findObject("StartBtn")->getComponent<platform::Image>();
  ASSERT_NE(start, nullptr);
  const platform::Rect& r = start->rect;
  // Near a corner: the label sits in the middle.
  const Color seen = pixel(picture, {r.x + r.width * 0.08f, r.y + r.height * 0.15f});
  // The expected colour comes from the live button's sprite name and tint, so no colour is written
  // down here.
  const Color drawn = SpritePalette::tinted(start->sprite.name, start->color);
  EXPECT_TRUE(near(seen, drawn)) << seen.r << ' ' << seen.g << ' ' << seen.b << " for " << drawn.r << ' '
                                 << drawn.g << ' ' << drawn.b;
  for (const char* text : {"SQUAD FIRE", "Start"}) {
    const platform::Text* shown = label(text);
    ASSERT_NE(shown, nullptr) << text;
    // A label that was not drawn would leave its rectangle plain and give a count near 0.
    EXPECT_GT(pixelsUnlike(picture, shown->rect), 100) << text;
  }
}

TEST_F(DesktopFrameTest, ChapterFrameShowsTheWorldAndTheEnemyWhereTheProjectionPutsIt) {
  // The script turns the AI off so that the enemy stays where it is put below, and closes the
  // opening panel that would cover the world.
  run("pref set SelectedEnvironment int 0\npref set 0Level_Num int 1\npref set 0Complete_Level int 2\n"
      "load Chapter_1\nframes 3\nkit ai off\nwait 1\nclick #OkButton\nwait 1\n");
  auto& kit = game.engine.service<platform::kit::ShooterKit>();
  ASSERT_FALSE(kit.enemies().empty());
  // The id is kept instead of a pointer, and the agent is looked up anew after the frames have
  // run.
  const platform::kit::AgentId enemyId = kit.enemies().front()->agentId();
  // The enemy stands 5 m ahead and 1.5 m to the right, with nothing between: a mirrored or shifted
  // view would put it elsewhere.
  const platform::kit::Agent* player = kit.world().findAgent(kit.player()->agentId());
  ASSERT_NE(player, nullptr);
  // Five metres ahead and 1.5 to the side is atan(1.5 / 5), about 17 degrees to the right of the
  // look direction.
  kit.world().setFeet(enemyId, player->feet + kit.player()->look->flatForward() * 5.0f +
                                   kit.player()->look->flatRight() * 1.5f);
  // The frames carry the new position into the world that is drawn, before the picture is taken.
  run("frames 2\n");
  const Picture picture = frontEnd->capture();
  std::set<std::uint32_t> colours;
  // Takes one pixel in 97, four bytes each: about 9,500 of the 921,600 in a 1280 × 720 picture. As
  // 97 does not divide the row length, the samples shift sideways from row to row. More than 50
  // colours rule out a flat fill.
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4 * 97)
    colours.insert(picture.rgba[i] << 16 | picture.rgba[i + 1] << 8 | picture.rgba[i + 2]);
  EXPECT_GT(colours.size(), 50u);

  const platform::kit::Agent* enemy = kit.world().findAgent(enemyId);
  const auto view = platform::desktop::WorldView::of(game.engine);
  ASSERT_TRUE(enemy && view);
  const auto onCanvas = view->toCanvas(enemy->chest());
  ASSERT_TRUE(onCanvas);
  EXPECT_GT(onCanvas->x, 1100);
  const Color seen = pixel(picture, *onCanvas);
  // Red has to lead green and blue by 0.1, rather than match a fixed colour, which leaves room for
  // shading.
  EXPECT_GT(seen.r, seen.g + 0.1f) << seen.r << ' ' << seen.g << ' ' << seen.b;
  EXPECT_GT(seen.r, seen.b + 0.1f) << seen.r << ' ' << seen.g << ' ' << seen.b;
}

// The house promotion's stand-in has no picture to promote anything with: shown or not, the screen's
// corner is the screen's own (it showed as a bare blue plate over the results).
TEST_F(DesktopFrameTest, TheShownPromotionIconLeavesTheCornerAsTheScreenDrawsIt) {
  ASSERT_EQ(game.engine.loadSceneNow(0), "");  // the splash brings the SDK's objects
  run("frames 3\npref set OnlyOnce int 1\npref set InfiniteMode text No\npref set SelectedEnvironment int 0\n"
      "pref set 0Level_Num int 0\npref set 0Complete_Level int 1\nload Chapter_1\nframes 3\nwait 1\n"
      "click #OkButton\nframes 2\nkit ai off\nkit god on\n");
  // Three kills, each followed by time on the simulated clock, lead to the results panel that the
  // next script expects.
  for (int kill = 0; kill < 3; ++kill) run("kit kill enemy\nframes 3\nwait 1.2\n");
  run("wait 8\nclick #NoThanks\nwait 4\nexpect active GameStat.CompletePanel\n");
  // The icon is proved active first; with a hidden one, a plain corner would prove nothing.
  const auto& promotion = platform::CrossPromoClientController::Instance;
  ASSERT_TRUE(promotion && promotion->icon && promotion->icon->activeInHierarchy())
      << "the results show the promotion icons";
  // None of the samples may stray from the corner's colour, so even a small plate in this strip
  // would fail.
  EXPECT_EQ(pixelsUnlike(frontEnd->capture(), {0, 0, 300, 80}), 0);
}

TEST_F(DesktopFrameTest, AClickPressesTheButtonDrawnUnderThePointer) {
  openMenu();
  platform::GameObject* settings = game.engine.findObject("MenuSettingsBtn");
  ASSERT_NE(settings, nullptr);
  auto* button = settings->getComponent<platform::Button>();
  int clicks = 0;
  // Counts clicks that reach the button itself, whatever else the button sets off.
  button->onClick.addListener(*button, [&] { ++clicks; });
  const platform::Rect& r = button->rect;
  const glm::vec2 onButton{r.x + r.width / 2, r.y + r.height / 2};
  const platform::Rect& title = label("SQUAD FIRE")->rect;
  struct Case {
    glm::vec2 point;
    bool interactable;
    int clicks;
  };
  // In this order: the last click opens the settings panel over the menu.
  const Case cases[] = {{{title.x + title.width / 2, title.y + title.height / 2}, true, 0},
                        {onButton, false, 0},
                        {onButton, true, 1}};
  frontEnd->frame();
  // The title lies over no button, so its click counts nothing. The other two share one point and
  // differ in interactable alone, so the state decides between 0 and 1.
  for (const Case& c : cases) {
    button->interactable = c.interactable;
    clicks = 0;
    clickAt(c.point);
    EXPECT_EQ(clicks, c.clicks) << c.point.x << ',' << c.point.y << " interactable " << c.interactable;
  }
}

// The volumes write their own figure above their sliders; the look sensitivity has only the one the
// window writes beside its slider.
TEST_F(DesktopFrameTest, TheSettingsShowEachSlidersFigureOnce) {
  openMenu();
  run("click #SettingBtn\nframes 2\n");
  const Picture picture = frontEnd->capture();
  // The flag tells whether a figure is expected to the right of the slider. For the volumes it
  // would be a second one, as theirs stands above.
  for (const auto& [name, figureBeside] :
       {std::pair{"MasterVolume", false}, {"MusicVolume", false}, {"Sensitivity", true}}) {
    const platform::GameObject* object = game.engine.findObject(name);
    ASSERT_NE(object, nullptr) << name;
    const platform::Rect& r = object->getComponent<platform::Slider>()->rect;
    // The strip starts 16 units past the slider's right end and is 120 wide. It is measured
    // against its own corner, so the panel's colour does not matter.
    const int inked = pixelsUnlike(picture, {r.x + r.width + 16, r.y, 120, r.height});
    if (figureBeside)
      EXPECT_GT(inked, 30) << name;
    else
      EXPECT_EQ(inked, 0) << name;
  }
}

TEST_F(DesktopFrameTest, TheWindowsCloseButtonQuitsTheGame) {
  ASSERT_EQ(game.engine.loadSceneNow(0), "");
  SDL_Event close{};
  close.type = SDL_QUIT;
  SDL_PushEvent(&close);
  frontEnd->frame();
  // The window takes the close request in its own frame; the engine then runs one more before
  // hasQuit() is read.
  game.engine.runFrame();
  EXPECT_TRUE(frontEnd->closeRequested());
  EXPECT_TRUE(game.engine.hasQuit());
}

TEST_F(DesktopFrameTest, KeysAndTheWindowsFocusReachTheGame) {
  ASSERT_EQ(game.engine.loadSceneNow(0), "");
  auto* listener = game.engine.activeScene().createObject("Listener").addComponent<PauseListener>();
  const auto push = [](Uint32 type, SDL_Keycode key, Uint8 windowEvent) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, and this field is written for window events too. They pass 0 as the
    // key and have their own field set afterwards.
    event.key.keysym.sym = key;
    if (type == SDL_WINDOWEVENT) event.window.event = windowEvent;
    SDL_PushEvent(&event);
  };
  push(SDL_KEYDOWN, SDLK_ESCAPE, 0);
  push(SDL_KEYDOWN, SDLK_g, 0);
  frontEnd->frame();
  game.engine.runFrame();
  // Escape arrives as the game's back key, while G arrives under its own key code.
  EXPECT_TRUE(game.engine.input().backKeyDown());
  EXPECT_TRUE(game.engine.input().keyDown(platform::KeyCode::G));
  push(SDL_KEYUP, SDLK_g, 0);
  // Both focus changes wait in the queue for one frame. The game must hear the two in order, not
  // just the final state.
  push(SDL_WINDOWEVENT, 0, SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_WINDOWEVENT, 0, SDL_WINDOWEVENT_FOCUS_GAINED);
  frontEnd->frame();
  game.engine.runFrame();
  EXPECT_TRUE(game.engine.input().keyUp(platform::KeyCode::G));
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
}

// Mix_Volume(-1, -1) is the mean volume over every channel: 0 only while all of them are silent.
TEST_F(DesktopFrameTest, TheWindowIsSilentWhileItHasNoFocus) {
  // Mix_QuerySpec() returns 0 when no audio device is open, and there would be no channels to
  // measure.
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) GTEST_SKIP() << "no audio device here";
  ASSERT_EQ(game.engine.loadSceneNow(0), "");
  // Sends one focus change through the window's frame and then the engine's, so its effect on the
  // sound is in place on return.
  const auto focus = [this](Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
    frontEnd->frame();
    game.engine.runFrame();
  };
  focus(SDL_WINDOWEVENT_FOCUS_LOST);
  // A volume of -1 asks for the level without changing it, so the check does not disturb what it
  // measures.
  EXPECT_EQ(Mix_Volume(-1, -1), 0);
  // No event is queued for this frame, so it shows whether the silence lasts beyond the frame in
  // which the focus was lost.
  frontEnd->frame();
  EXPECT_EQ(Mix_Volume(-1, -1), 0) << "a frame in the background turned the sound back up";
  focus(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_GT(Mix_Volume(-1, -1), 0);
}

}  // namespace
