/*
 * Reads one input twice, as a weapon table and as scene looks. Only a table without launch-check
 * faults goes on to the range checks; the looks are parsed and queried whatever checkSceneLooks
 * finds.
 */
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "FuzzHarnesses.h"
#include "content/DataCheck.h"
#include "platform/backend/desktop/SceneLooks.h"
#include "platform/kit/WeaponTable.h"
#include "platform/log/DebugLog.h"

namespace fuzz_tuning {

namespace {

// A table the launch check passes must hold only what the game can fire without exhausting anything.
void checkAcceptedWeapons(const platform::kit::WeaponTable& table) {
  for (int number = platform::kit::WeaponTable::kFirstNumber;
       number <= platform::kit::WeaponTable::kLastNumber; ++number) {
    const platform::kit::WeaponTuning* weapon = table.find(number);
    // An accepted table has no gaps: each number from the first to the last, both included, must
    // have an entry before its fields are read.
    FUZZ_CHECK(weapon != nullptr);
    FUZZ_CHECK(weapon->pellets >= 1 && weapon->pellets <= 64);
    FUZZ_CHECK(weapon->magazineSize >= 1 && weapon->magazineSize <= 1000);
    FUZZ_CHECK(weapon->maxAmmo >= 0 && weapon->maxAmmo <= 100000);
  }
}

}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const platform::CapturingLogSink quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto table = platform::kit::WeaponTable::fromJson(text);
  if (content::weaponFaults(table).empty()) checkAcceptedWeapons(table);
  content::checkSceneLooks(text);
  const auto looks = platform::desktop::SceneLooks::parse(text);
  // The results are dropped: these lookups, with an empty scene name among them, only have to run
  // without a fault.
  for (const char* scene : {"Chapter_1", "MainMenu", ""}) {
    const platform::desktop::SceneLook& look = looks.of(scene);
    for (int faction = 0; faction < 4; ++faction) look.factionColor(faction);
  }
  return 0;
}

}  // namespace fuzz_tuning
