#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The networks the simulated screen serves: two outside networks and the house interstitial.
enum class AdNetwork { Admob, Vexa, KestoAds };
/// What kind of ad a load or a show is for.
enum class AdKind { Interstitial, Rewarded, Banner };
/// How a full-screen ad on screen ends.
enum class AdEnd { Completed, Skipped, Failed };

/// Names used in traces and scenario scripts: "admob", "vexa", "kestoads".
std::string_view adNetworkName(AdNetwork network);
/// "interstitial", "rewarded", "banner".
std::string_view adKindName(AdKind kind);
/// "completed", "skipped", "failed".
std::string_view adEndName(AdEnd end);

std::optional<AdNetwork> parseAdNetwork(std::string_view name);
std::optional<AdKind> parseAdKind(std::string_view name);
std::optional<AdEnd> parseAdEnd(std::string_view name);

}  // namespace platform
