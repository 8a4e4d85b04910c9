#pragma once

#include <optional>

#include "sdk/services/KestoAdAnalyticsIDS.h"

/// What an analytics file says, under the names of the analytics manager's fields it fills. A part
/// the file leaves out is absent here, and the manager keeps what it had.
struct AnalyticsConfiguration {
  bool _AnalyticsEnabled = false;
  std::optional<bool> _DebugMode;
  std::optional<KestoAdAnalyticsIDS> _adAnalyticsIDS;

  /// Analytics off, debug mode off, both ids empty text: what a shipped file that cannot be read leaves.
  static AnalyticsConfiguration empty() { return {false, false, KestoAdAnalyticsIDS{"", ""}}; }
};
