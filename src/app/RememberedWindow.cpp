/*
 * Carries the window's size and fullscreen state between runs through the current preference
 * store. options merges the stored values with the request before the window opens, and keep
 * writes them back from the live window, both using the same range check.
 */
#include "app/RememberedWindow.h"

#include "platform/device/UserFolders.h"
#include "platform/store/PreferenceStore.h"

namespace app {

namespace {

/// A kept side outside the window's range (an edited or damaged profile) is not used.
bool fits(int side) {
  return side >= WindowSettings::kMinSide && side <= WindowSettings::kMaxSide;
}

}  // namespace

platform::desktop::WindowOptions RememberedWindow::options(const WindowSettings& asked) {
  const platform::PreferenceStore& profile = platform::PreferenceStore::current();
  platform::desktop::WindowOptions options{asked.width, asked.height, asked.fullscreen, false};
  const int width = profile.GetInt(kWidthKey);
  const int height = profile.GetInt(kHeightKey);
  // The stored pair is used whole or not at all: 1920 by 40 fails on its height, so the asked
  // width and height both stand.
  if (!asked.sizeGiven && fits(width) && fits(height)) {
    options.width = width;
    options.height = height;
  }
  options.fullscreen = asked.fullscreen || profile.GetInt(kFullscreenKey) == 1;
  return options;
}

std::filesystem::path RememberedWindow::screenshotFolder() {
  const std::filesystem::path data = platform::UserFolders::data();
  return data.empty() ? data : data / "squadfire" / "screenshots";
}

void RememberedWindow::keep(const platform::desktop::DesktopWindow& window) {
  platform::PreferenceStore& profile = platform::PreferenceStore::current();
  int width = 0, height = 0;
  window.windowedSize(width, height);
  // A size out of range leaves the previously stored pair in place, while the fullscreen flag
  // below is written regardless.
  if (fits(width) && fits(height)) {
    profile.SetInt(kWidthKey, width);
    profile.SetInt(kHeightKey, height);
  }
  profile.SetInt(kFullscreenKey, window.fullscreen() ? 1 : 0);
}

}  // namespace app
