/*
 * Times the path from configuration text to filled maps. The text is generated once, outside the
 * timed loop; each iteration then parses it anew and copies the three sections into fresh standard
 * containers. The figure therefore covers parsing, lookups by name, conversions and allocations
 * together.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonReader.h"

namespace {

// The callback gets the member's index and must return finished JSON, quotes included, since names
// and values are inserted unescaped. A count of 0 gives {}.
template <typename ValueText>
std::string objectText(std::string_view namePrefix, int memberCount, ValueText valueText) {
  std::string text = "{";
  for (int i = 0; i < memberCount; ++i) {
    if (i > 0) text += ',';
    text += '"';
    text += namePrefix;
    text += std::to_string(i);
    text += "\":";
    text += valueText(i);
  }
  text += '}';
  return text;
}

// Shaped like the game's start-up configuration: switches, service ids and named loadouts.
std::string configurationText() {
  // Mixes three spellings of a switch, so asBool meets a string, a literal and a number: indexes
  // 0, 1 and 2 give "TRUE", false and 1.
  const std::string flags = objectText("feature_", 16, [](int i) {
    return i % 3 == 0 ? "\"TRUE\"" : i % 3 == 1 ? "false" : "1";
  });
  const std::string ids =
      objectText("service_", 16, [](int i) { return "\"a1b2c3d4-e5f6-" + std::to_string(1000 + i) + '"'; });
  const std::string loadouts = objectText("loadout_", 22, [](int) {
    return R"(["assault_rifle_mk2","compact_smg","frag_grenade","smoke_grenade","kevlar_vest",)"
           R"("combat_knife","field_medkit","night_scope"])";
  });
  return R"({"flags":)" + flags + R"(,"ids":)" + ids + R"(,"loadouts":)" + loadouts + "}";
}

struct AppliedConfiguration {
  std::map<std::string, bool> flags;
  std::map<std::string, std::string> ids;
  std::map<std::string, std::vector<std::string>> loadouts;
};

// Lists the names of a section, then looks each one up again by name, so member search is part of
// the measured cost.
AppliedConfiguration apply(const platform::JsonNode& root) {
  AppliedConfiguration applied;
  const platform::JsonNode flags = root.member("flags");
  for (const std::string& name : flags.memberNames()) applied.flags[name] = flags.member(name).asBool();
  const platform::JsonNode ids = root.member("ids");
  // A value without text is stored as an empty string, so its name still appears in the map.
  for (const std::string& name : ids.memberNames()) applied.ids[name] = ids.member(name).text().value_or("");
  const platform::JsonNode loadouts = root.member("loadouts");
  for (const std::string& name : loadouts.memberNames()) {
    const platform::JsonNode items = loadouts.member(name);
    // Indexing the map creates the entry before the loop, so an empty list still leaves its
    // loadout name behind.
    std::vector<std::string>& texts = applied.loadouts[name];
    for (std::size_t i = 0; i < items.size(); ++i) texts.push_back(items.at(i).text().value_or(""));
  }
  return applied;
}

void parseAndApplyConfiguration(benchmark::State& state) {
  const std::string text = configurationText();
  for (auto _ : state) {
    const platform::JsonParseResult parsed = platform::parseJson(text);
    AppliedConfiguration applied = apply(parsed.document->root());
    benchmark::DoNotOptimize(applied);
  }
  // Total bytes over all iterations, from which the library reports throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["documentBytes"] = static_cast<double>(text.size());
}
BENCHMARK(parseAndApplyConfiguration)->Unit(benchmark::kMicrosecond);

}  // namespace
