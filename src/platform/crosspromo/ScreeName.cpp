/*
 * Finds a screen's name by scanning the enum's name table, with a fixed fallback for unlisted
 * values.
 */
#include "platform/crosspromo/ScreeName.h"

namespace platform {

std::string_view screeNameText(ScreeName screen) {
  for (const auto& [name, member] : EnumNames<ScreeName>::kMembers) {
    if (member == screen) return name;
  }
  return "Unknown";
}

}  // namespace platform
