#pragma once

#include <optional>

#include "sdk/ads/KestoAdNetworkIDS.h"
#include "sdk/ads/KestoAdType.h"

/// What one mediation file says, under the names of the ads manager's fields it fills. A part the
/// file leaves out is absent here, and the manager keeps what it had.
struct MediationConfiguration {
  bool _KestoLogs = true;
  bool _AllEnabled = false;
  std::optional<bool> _TestMode;
  std::optional<KestoAdNetworkIDS> _kestoAdNetworkIDS;
  std::optional<KestoAdType> _kestoAdType;

  /// Ads off, logs on, test mode off, every id empty text and the formats empty: what a file that
  /// turns ads off, or a shipped file that cannot be read, leaves.
  static MediationConfiguration empty();

  /// Ads on and the formats read: the networks can be initialised.
  bool ready() const { return _AllEnabled && _kestoAdType.has_value(); }
};
