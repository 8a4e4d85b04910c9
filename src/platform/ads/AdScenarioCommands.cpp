/*
 * Lets a scenario script steer the simulated ads and check what is on screen. The "ads" command
 * goes by its first word to fill or finish, which act on the engine's AdSimulation, while the "ad"
 * expectation only reads it. Malformed words give a badScript outcome; a well-formed step that the
 * simulation does not meet gives failed.
 */
#include "platform/ads/AdScenarioCommands.h"

#include "platform/ads/AdSimulation.h"
#include "platform/core/Engine.h"
#include "platform/scenario/ScenarioCommands.h"

namespace platform {
namespace {

using Words = std::vector<std::string>;

// The expectation compares these strings, so the ad found and the ad expected must both be worded
// here.
std::string describe(const std::optional<AdSimulation::OnScreen>& ad) {
  if (!ad) return "none";
  return std::string(adNetworkName(ad->network)) + " " + std::string(adKindName(ad->kind));
}

ScenarioOutcome fill(Engine& engine, const Words& words) {
  // The count includes "fill" itself: "fill NETWORK KIND on" makes four words.
  if (words.size() != 4) return ScenarioOutcome::badScript("ads fill needs NETWORK KIND on|off");
  const auto network = parseAdNetwork(words[1]);
  if (!network)
    return ScenarioOutcome::badScript("unknown ad network \"" + words[1] + "\" (admob, vexa, kestoads)");
  const auto kind = parseAdKind(words[2]);
  if (!kind)
    return ScenarioOutcome::badScript("unknown ad kind \"" + words[2] +
                                      "\" (interstitial, rewarded, banner)");
  if (words[3] != "on" && words[3] != "off")
    return ScenarioOutcome::badScript("ads fill ends with on or off");
  engine.service<AdSimulation>().setFill(*network, *kind, words[3] == "on");
  return ScenarioOutcome::ok();
}

ScenarioOutcome finish(Engine& engine, const Words& words) {
  // A wrong word count is turned into an empty result, so it shares the message for an unknown
  // ending.
  const auto end = words.size() == 2 ? parseAdEnd(words[1]) : std::nullopt;
  if (!end) return ScenarioOutcome::badScript("ads finish needs completed, skipped or failed");
  // False means that nothing was showing: the script is well formed, but the step fails.
  if (!engine.service<AdSimulation>().finish(*end)) return ScenarioOutcome::failed("an ad on screen", "none");
  return ScenarioOutcome::ok();
}

ScenarioOutcome ads(Engine& engine, const Words& words) {
  if (!words.empty() && words[0] == "fill") return fill(engine, words);
  if (!words.empty() && words[0] == "finish") return finish(engine, words);
  return ScenarioOutcome::badScript("ads takes fill or finish");
}

ScenarioOutcome expectAd(Engine& engine, const Words& words) {
  const std::string found = describe(engine.service<AdSimulation>().current());
  if (words.size() == 1 && words[0] == "none") {
    return found == "none" ? ScenarioOutcome::ok() : ScenarioOutcome::failed("no ad", found);
  }
  if (words.size() != 3 || words[0] != "shown") {
    return ScenarioOutcome::badScript("expect ad takes shown NETWORK KIND or none");
  }
  // Names are parsed before anything is compared, so a misspelt network or kind is reported as a
  // bad script and not as a missing ad.
  const auto network = parseAdNetwork(words[1]);
  const auto kind = parseAdKind(words[2]);
  if (!network || !kind)
    return ScenarioOutcome::badScript("unknown ad \"" + words[1] + " " + words[2] + "\"");
  const std::string expected = describe(AdSimulation::OnScreen{*network, *kind});
  // Network and kind must both match. On an empty screen the found side is "none", so the step
  // fails with the expected ad named.
  return found == expected ? ScenarioOutcome::ok() : ScenarioOutcome::failed(expected, found);
}

}  // namespace

void registerAdScenarioCommands() {
  ScenarioCommands& commands = ScenarioCommands::global();
  commands.addCommand("ads", ads);
  commands.addExpectation("ad", expectAd);
}

}  // namespace platform
