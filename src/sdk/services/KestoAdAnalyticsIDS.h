#pragma once

#include <optional>
#include <string>

/// The ids of the analytics file; each may be absent.
struct KestoAdAnalyticsIDS {
  std::optional<std::string> _FlurryID;
  /// Stored for completeness; nothing uses it.
  std::optional<std::string> _OneSignalID;
};
