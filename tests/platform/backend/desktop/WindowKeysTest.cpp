/*
 * Pushes SDL events into the queue and lets the front end run a frame, then looks at the window,
 * the screenshot folder or the game's input. Keys pass through the key map first, so the window's
 * own actions such as full screen follow the player's bindings as well.
 */
#include <SDL2/SDL.h>

#include "DesktopFixture.h"
#include "platform/input/Input.h"
#include "profile/KeyBindings.h"
#include "support/TempDir.h"

namespace {

class WindowKeysTest : public testing_support::DesktopFixture {
 protected:
  // Down and up are both queued before the one frame runs, so a key is already released when press
  // returns.
  void press(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.keysym.sym = key;
      event.key.keysym.mod = mod;
      SDL_PushEvent(&event);
    }
    frontEnd->frame();
  }
};

TEST_F(WindowKeysTest, F11AndAltEnterSwitchFullScreenAndTheWindowedSizeIsKept) {
  platform::desktop::DesktopWindow& window = frontEnd->window();
  const std::pair<SDL_Keycode, Uint16> presses[] = {{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}};
  for (const auto& [key, mod] : presses) {
    SCOPED_TRACE(SDL_GetKeyName(key));
    // The second press of each pass brings the window back, so the next key starts from a windowed
    // state again.
    ASSERT_FALSE(window.fullscreen());
    press(key, mod);
    EXPECT_TRUE(window.fullscreen());
    int width = 0, height = 0;
    // Asked while full screen is on: the size to return to must still be the one the window had
    // before.
    window.windowedSize(width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(kWidth, kHeight));
    press(key, mod);
    EXPECT_FALSE(window.fullscreen());
  }
  // Enter alone is the game's key, not the window's.
  press(SDLK_RETURN);
  EXPECT_FALSE(window.fullscreen());
}

TEST_F(WindowKeysTest, F12WritesTheFrameToANewPictureEachTime) {
  testing_support::TempDir dir;
  const auto folder = dir.path() / "screenshots";
  frontEnd->setScreenshotFolder(folder);
  // loadSceneNow gives an empty string on success and otherwise the reason.
  ASSERT_EQ(game.engine.loadSceneNow(0), "");
  press(SDLK_F12);
  press(SDLK_F12);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 2u) << "the second picture of the same second does not replace the first";
  std::string why;
  // A directory is listed in no fixed order, so this may be either of the two pictures; the checks
  // below hold for both.
  const auto picture = platform::desktop::PngFile::read(files.front(), why);
  ASSERT_TRUE(picture) << why;
  EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(kWidth, kHeight));
  EXPECT_EQ(files.front().extension(), ".png");
}

TEST_F(WindowKeysTest, KeysAreReadThroughTheBindingsTheSettingsMade) {
  KeyBindings bindings;
  ASSERT_TRUE(bindings.bind(*KeyBindings::actionOf("Fullscreen"), platform::KeyCode::F5));
  ASSERT_TRUE(bindings.bind(*KeyBindings::actionOf("Reload"), platform::KeyCode::F));
  platform::Input& input = game.engine.input();
  // The input works from the map handed over here, so the bindings have to be made before this
  // call.
  input.setKeyMap(bindings.keyMap());
  press(SDLK_F11);
  EXPECT_FALSE(frontEnd->window().fullscreen()) << "F11's action moved to F5";
  press(SDLK_F5);
  EXPECT_TRUE(frontEnd->window().fullscreen());
  press(SDLK_F5);
  // The keys only go down here. press() would release them within the same frame, while this test
  // asks what is down afterwards.
  for (const SDL_Keycode key : {SDLK_f, SDLK_r}) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }
  frontEnd->frame();
  input.beginFrame();
  // Input answers by meaning, not by the key struck: F went down but reads as R, so F itself does
  // not count as held.
  EXPECT_TRUE(input.keyDown(platform::KeyCode::R)) << "F reloads, as R did";
  EXPECT_FALSE(input.keyHeld(platform::KeyCode::F));
}

// While playing the mouse's buttons are keys, the window's actions' too; on the menus they are not.
TEST_F(WindowKeysTest, AMouseButtonTheSettingsGaveFullScreenSwitchesItWhilePlaying) {
  KeyBindings bindings;
  ASSERT_TRUE(bindings.bind(*KeyBindings::actionOf("Fullscreen"), platform::KeyCode::MouseMiddle));
  platform::Input& input = game.engine.input();
  input.setKeyMap(bindings.keyMap());
  // The mouse's counterpart of press(): button down and up, then one frame.
  const auto click = [&] {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_MIDDLE;
      SDL_PushEvent(&event);
    }
    frontEnd->frame();
  };
  click();
  EXPECT_FALSE(frontEnd->window().fullscreen()) << "the mouse is free";
  // Locking the cursor is what tells playing from the menus here; the same click that did nothing
  // above now switches the window.
  input.setCursorLocked(true);
  click();
  EXPECT_TRUE(frontEnd->window().fullscreen());
  click();
  EXPECT_FALSE(frontEnd->window().fullscreen());
}

}  // namespace
