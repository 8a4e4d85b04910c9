/*
 * Turns a quality level into its name, checking the range first so the table is never read out of
 * bounds.
 */
#include "platform/device/DeviceInfo.h"

namespace platform {

const char* QualitySettings::levelName(int level) {
  static const char* const kNames[kLevelCount] = {"Low", "Medium", "High"};
  return level >= 0 && level < kLevelCount ? kNames[level] : "";
}

}  // namespace platform
