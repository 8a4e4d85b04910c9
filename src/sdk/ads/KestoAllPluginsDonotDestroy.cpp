/*
 * Decides which server the start-up downloads ask. A holder component in the loaded scenes
 * supplies the domain, and a launch option or the holder's own field may replace that domain's
 * base URL. The static queries go through instance() and answer NONE or an empty string when there
 * is no holder.
 */
#include "sdk/ads/KestoAllPluginsDonotDestroy.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LaunchOptions.h"
#include "sdk/SdkInstance.h"
#include "sdk/ads/KestoUtils.h"
#include "sdk/services/KestoLogsManager.h"

namespace {

bool isServerBase(const std::string& url) {
  const auto startsWith = [&url](std::string_view prefix) {
    return url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0;
  };
  // The prefix test runs first, which keeps back() from being called on an empty string.
  return (startsWith("http://") || startsWith("https://")) && url.back() == '/';
}

}  // namespace

platform::Ref<KestoAllPluginsDonotDestroy> KestoAllPluginsDonotDestroy::_instance;

void KestoAllPluginsDonotDestroy::reflect(platform::TypeBuilder<KestoAllPluginsDonotDestroy>& type) {
  type.field("_domianNameURL", &KestoAllPluginsDonotDestroy::_domianNameURL)
      .field("configServerURL", &KestoAllPluginsDonotDestroy::configServerURL);
}

KestoAllPluginsDonotDestroy* KestoAllPluginsDonotDestroy::instance() {
  if (_instance) return _instance.get();
  return findKeptInstance(_instance);
}

DomainName KestoAllPluginsDonotDestroy::selectedDomain() {
  const KestoAllPluginsDonotDestroy* holder = instance();
  return holder ? holder->_domianNameURL : DomainName::NONE;
}

std::string KestoAllPluginsDonotDestroy::serverBaseURL() {
  const KestoAllPluginsDonotDestroy* holder = instance();
  if (!holder) return {};
  std::string base = KestoUtils::GetDomainStringFromEnum(holder->_domianNameURL);
  // An override points a chosen domain elsewhere; it never stands in for a missing choice.
  if (base.empty()) return base;
  std::string replacement = holder->overrideURL();
  return replacement.empty() ? base : replacement;
}

std::string KestoAllPluginsDonotDestroy::overrideURL() const {
  std::string url = engine().launchOptions().get(kConfigServerOption, configServerURL);
  if (url.empty() || isServerBase(url)) return url;
  KestoLogsManager::Error(
      typeName(), "Configuration server \"" + url + "\" ignored: it must be an http(s) URL ending in \"/\"");
  // A malformed launch option does not fall back to configServerURL; the empty result makes
  // serverBaseURL() use the domain's server.
  return {};
}
