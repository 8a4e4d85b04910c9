#pragma once

struct MediationConfiguration;

/// What the mediation controller hands a file to: the ads manager. The controller knows only this,
/// so that the manager drives the controller without the two depending on each other.
class MediationReceiver {
 public:
  virtual ~MediationReceiver() = default;

  /// Takes the file's values; what the file left out keeps its value.
  virtual void applyMediation(const MediationConfiguration& configuration) = 0;
  /// Reads the shipped file, when the server cannot serve one.
  virtual void ReadJsonAdsDataFromFile() = 0;
};
