#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

/// The launch sequence of the splash scene: the splash picture for 2 seconds, the loading screen for
/// 5 more, then the menu scene. Also the device diagnostics, which a scene may bind.
class SplashScreen : public platform::Component {
  SF_COMPONENT(SplashScreen)

 public:
  static constexpr double kSplashSeconds = 2.0;
  static constexpr double kLoadingSeconds = 5.0;

  platform::Ref<platform::Image> _SplashImg;
  platform::Ref<platform::GameObject> _LoadingScreen;
  /// Developer switch: erase the whole profile at start.
  bool DeletePlayerPref = false;
  /// Prefix of every diagnostic line.
  std::string deviceInfo = "DEVICE INFO: ";

  static void reflect(platform::TypeBuilder<SplashScreen>& type);

  void awake() override;
  void start() override;

  /// Swaps the splash picture for the loading screen.
  void ShowLoadingScreen();
  /// Loads the menu scene (build index 1) in place of the splash scene.
  void LoadMenu();
  /// Chooses the engine's graphics quality from the device's memory (not stored in the profile).
  void SetQualitySettings();
  /// Writes the device description as fifteen diagnostic lines.
  void LogDeviceInfo();

 private:
  void logLine(const std::string& labelAndValue) const;
};
