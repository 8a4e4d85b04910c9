/*
 * Runs the launch from splash picture to main menu as a chain of timed calls: start schedules
 * ShowLoadingScreen, which schedules LoadMenu. Before that, awake queues the reading of the menu's
 * scene file as idle work, which gets done while other code waits, as ServerFileDownload does
 * through runWhile. The quality and device-log operations stand outside this chain and run only
 * when something calls them.
 */
#include "profile/start/SplashScreen.h"

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/IdleWork.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/QualitySettings.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/SceneFileCache.h"
#include "platform/store/PreferenceStore.h"
#include "profile/KeyBindings.h"
#include "profile/start/SceneTable.h"

void SplashScreen::reflect(platform::TypeBuilder<SplashScreen>& type) {
  type.field("_SplashImg", &SplashScreen::_SplashImg)
      .field("_LoadingScreen", &SplashScreen::_LoadingScreen)
      .field("DeletePlayerPref", &SplashScreen::DeletePlayerPref)
      .field("deviceInfo", &SplashScreen::deviceInfo)
      .operation("ShowLoadingScreen", &SplashScreen::ShowLoadingScreen)
      .operation("LoadMenu", &SplashScreen::LoadMenu)
      .operation("SetQualitySettings", &SplashScreen::SetQualitySettings)
      .operation("LogDeviceInfo", &SplashScreen::LogDeviceInfo);
}

void SplashScreen::awake() {
  // The menu's file is the largest the game reads; parsed while the start-up downloads are awaited,
  // it is off the menu's load.
  platform::Engine& engine = this->engine();
  // The job captures the engine and not this component, so it does not rely on the splash object
  // still existing when it runs. It is queued for its effect on the cache; the result of read is
  // not used here.
  engine.service<platform::IdleWork>().add([&engine] {
    engine.service<platform::SceneFileCache>().read(engine.assets().scenePath(SceneTable::kMainMenu));
  });
}

void SplashScreen::start() {
  // Erasing comes before the key bindings are applied, so that after an erase they are read from
  // the emptied profile and fall back to their defaults.
  if (DeletePlayerPref) platform::PreferenceStore::current().DeleteAll();
  KeyBindings::applyStored(engine());
  // The delayed call is given by the name that reflect registers, so a renamed method needs this
  // text changed too.
  invoke("ShowLoadingScreen", kSplashSeconds);
}

// A scene wired without one of the two objects still reaches the menu.
void SplashScreen::ShowLoadingScreen() {
  if (_SplashImg)
    _SplashImg->gameObject().setActive(false);
  else
    platform::DebugLog::error("SplashScreen: _SplashImg is not set");
  if (_LoadingScreen)
    _LoadingScreen->setActive(true);
  else
    platform::DebugLog::error("SplashScreen: _LoadingScreen is not set");
  // Scheduled only now, so the 5 seconds follow the 2 of the splash and the menu load is asked for
  // about 7 seconds after start.
  invoke("LoadMenu", kLoadingSeconds);
}

void SplashScreen::LoadMenu() {
  engine().loadScene(SceneTable::kMainMenuIndex);
}

void SplashScreen::SetQualitySettings() {
  const int megabytes = engine().device().systemMemorySize;
  int level = 0;
  std::string name = "Very LOW";
  // The bounds differ in kind: 3000 already gives level 2, while 1000 still gives level 0 and 1001
  // is the first to give level 1.
  if (megabytes >= 3000) {
    level = 2;
    name = "Very High";
  } else if (megabytes > 1000) {
    level = 1;
    name = "MEDIUM";
  }
  engine().quality().setLevel(level);
  logLine("QUALITY SETTING: " + name);
}

void SplashScreen::LogDeviceInfo() {
  const platform::DeviceInfo& device = engine().device();
  logLine("deviceModel: " + device.deviceModel);
  logLine("deviceName: " + device.deviceName);
  logLine("deviceType: " + device.deviceType);
  logLine("graphicsDeviceID: " + std::to_string(device.graphicsDeviceID));
  logLine("graphicsDeviceName: " + device.graphicsDeviceName);
  logLine("graphicsDeviceType: " + device.graphicsDeviceType);
  logLine("graphicsDeviceVendor: " + device.graphicsDeviceVendor);
  logLine("graphicsDeviceVersion: " + device.graphicsDeviceVersion);
  logLine("graphicsMemorySize: " + std::to_string(device.graphicsMemorySize));
  logLine("maxTextureSize: " + std::to_string(device.maxTextureSize));
  logLine("operatingSystem: " + device.operatingSystem);
  logLine("processorCount: " + std::to_string(device.processorCount));
  logLine("processorFrequency: " + std::to_string(device.processorFrequency));
  logLine("processorType: " + device.processorType);
  logLine("systemMemorySize: " + std::to_string(device.systemMemorySize));
}

void SplashScreen::logLine(const std::string& labelAndValue) const {
  platform::DebugLog::info(deviceInfo + labelAndValue);
}
