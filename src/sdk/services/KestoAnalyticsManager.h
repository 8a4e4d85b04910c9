#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "sdk/ServerFileDownload.h"
#include "sdk/services/AnalyticsReceiver.h"
#include "sdk/services/KestoAdAnalyticsIDS.h"
#include "sdk/services/KestoAnalyticsEvent.h"

/// Holds the analytics configuration, starts the analytics agent and sends the game's events. Events
/// are dropped (not queued) while analytics are off.
class KestoAnalyticsManager : public platform::Component, public AnalyticsReceiver {
  SF_COMPONENT(KestoAnalyticsManager)

 public:
  /// Set by the object's creation step; events are refused before it.
  bool isFromAwake = false;
  bool _AnalyticsEnabled = false;
  /// Echo every event to the debug log and switch on the agent's own logging.
  bool _DebugMode = false;
  std::optional<KestoAdAnalyticsIDS> _adAnalyticsIDS;

  static void reflect(platform::TypeBuilder<KestoAnalyticsManager>& type);

  /// The current manager; otherwise the first one in the loaded scenes, which is then recorded and
  /// kept across scene loads. Null when there is none.
  static KestoAnalyticsManager* Instance();

  void LogEvent(const std::string& EventName);
  void LogEvent(KestoAnalyticsEvent kestoAnalyticsEvent);
  void LogEvent(KestoAnalyticsEvent kestoAnalyticsEvent, int number);
  static std::string getStringFromEventType(KestoAnalyticsEvent kestoAnalyticsEvent, int number);

  /// True while analytics are on; otherwise logs "Analytics are disabled From Server".
  bool ShouldProceedForAnalytics();
  /// True while analytics are on and the Flurry key is set; logs "Flurry Id empty" when it is not.
  bool ShouldProceedForFlurry();
  /// The shipped "AnalyticsData" file, when the server cannot serve the configuration.
  void ReadJsonAdsDataFromFile() override;
  void applyAnalytics(const AnalyticsConfiguration& configuration) override;
  /// Starts the analytics agent with the configured key.
  void IntializeFlurry();
  /// The ready handler.
  void KestoAnalyticsServerController_onPopulateKestoAdsParmsCallback();

  /// Starts this manager's download from `server` while the ads file travels, when it runs in
  /// `engine`, is active and enabled and has its start (and so its download) still to come; its start
  /// then takes the request over.
  void startDownloadEarly(platform::Engine& engine, const std::string& server);

  void awake() override;
  void onEnable() override;
  void start() override;
  void onDisable() override;
  void onApplicationQuit() override;

 private:
  bool awaitsStartUpDownload() const;
  bool hasFlurryId() const;
  void log(std::string_view message) const;

  static platform::Ref<KestoAnalyticsManager> _instance;

  bool startUpDownloadDone_ = false;
  // Normally taken over in the same frame. A manager that goes before its start waits, when
  // destroyed, for the request still in flight: at most the web client's time-out.
  std::optional<ServerFileDownload::Request> earlyDownload_;
};
