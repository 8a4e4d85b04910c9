#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "sdk/ads/DomainName.h"

/// The SDK's persistent holder: names the configuration server of the build.
class KestoAllPluginsDonotDestroy : public platform::Component {
  SF_COMPONENT(KestoAllPluginsDonotDestroy)

 public:
  /// The launch option that points the SDK at another configuration server.
  static constexpr const char* kConfigServerOption = "config-server";

  /// The configuration server for ads, analytics and cross promotion.
  DomainName _domianNameURL = DomainName::NONE;
  /// Replaces the domain's base URL when set (an http(s) URL ending in "/"); the launch option
  /// "config-server" wins over it.
  std::string configServerURL;

  static void reflect(platform::TypeBuilder<KestoAllPluginsDonotDestroy>& type);

  /// The holder, found in the loaded scenes on first use and then kept across scene loads; null when
  /// there is none.
  static KestoAllPluginsDonotDestroy* instance();
  /// The holder's domain; NONE when there is no holder.
  static DomainName selectedDomain();
  /// The base URL the start-up downloads use: empty when no domain is selected; otherwise a valid
  /// override, else the domain's server.
  static std::string serverBaseURL();

 private:
  std::string overrideURL() const;

  static platform::Ref<KestoAllPluginsDonotDestroy> _instance;
};
