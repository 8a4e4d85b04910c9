#pragma once

#include <string_view>

/// The mode the profile's "InfiniteMode" text records. Any text other than the two below, a missing
/// key included, is neither mode, and a reader then runs neither its campaign nor its endless branch.
enum class PlayMode { Campaign, Endless, Neither };

inline constexpr std::string_view kInfiniteModeEndless = "Yes";
inline constexpr std::string_view kInfiniteModeCampaign = "No";

/// The mode of the profile's "InfiniteMode".
PlayMode readPlayMode();
/// Stores the campaign when the profile records neither mode: a level never runs without one.
void settlePlayMode();
