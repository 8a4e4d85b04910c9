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
  int graphicsMemorySize = 1024;  ///< megabytes
  int maxTextureSize = 4096;      ///< pixels
  std::string operatingSystem = "Linux";
  int processorCount = 4;
  int processorFrequency = 2000;  ///< megahertz
  std::string processorType = "x86_64";
  int systemMemorySize = 4096;  ///< megabytes
};

}  // namespace platform
