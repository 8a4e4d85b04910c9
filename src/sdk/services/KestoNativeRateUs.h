#pragma once

/// Opens this game's page in the phone's store app.
class KestoNativeRateUs {
 public:
  /// Opens "market://details?id=" + the package identifier; nothing when no engine runs.
  static void openNativeRateUs();
};
