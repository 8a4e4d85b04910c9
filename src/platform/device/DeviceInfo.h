#pragma once

#include <string>

namespace platform {

/// Facts about the device the game runs on. Injected, so tests can play any phone.
struct DeviceInfo {
  std::string deviceModel = "Headless Model";
  std::string deviceName = "headless";
  std::string deviceType = "Handheld";
  int graphicsDeviceID = 0;
  std::string graphicsDeviceName = "Headless Renderer";
  std::string graphicsDeviceType = "Null";
  std::string graphicsDeviceVendor = "squadfire";
  std::string graphicsDeviceVersion = "1.0";
  int graphicsMemorySize = 1024;   ///< megabytes
  int maxTextureSize = 4096;       ///< pixels
  std::string operatingSystem = "Linux";
  int processorCount = 4;
  int processorFrequency = 2000;   ///< megahertz
  std::string processorType = "x86_64";
  int systemMemorySize = 4096;     ///< megabytes
};

/// Graphics quality levels, lowest first.
class QualitySettings {
 public:
  static constexpr int kLevelCount = 3;

  int level() const { return level_; }
  /// Levels outside the range are clamped.
  void setLevel(int level) { level_ = level < 0 ? 0 : (level >= kLevelCount ? kLevelCount - 1 : level); }

 private:
  int level_ = kLevelCount - 1;
};

}  // namespace platform
