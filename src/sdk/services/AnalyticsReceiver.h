#pragma once

struct AnalyticsConfiguration;

/// What the analytics controller hands a file to: the analytics manager. The controller knows only
/// this, so that the manager drives the controller without the two depending on each other.
class AnalyticsReceiver {
 public:
  virtual ~AnalyticsReceiver() = default;

  /// Takes the file's values; what the file left out keeps its value.
  virtual void applyAnalytics(const AnalyticsConfiguration& configuration) = 0;
  /// Reads the shipped file, when the server cannot serve one.
  virtual void ReadJsonAdsDataFromFile() = 0;
};
