/*
 * Finds a screen's text by searching its name table in order.
 */
#include "sdk/ads/ScreeName.h"

std::string_view screeNameText(ScreeName screen) {
  for (const auto& [name, member] : platform::EnumNames<ScreeName>::kMembers) {
    if (member == screen) return name;
  }
  return "Unknown";
}
