/*
 * Stores the identity and hands links to the injected opener; without an opener, openUrl() at most
 * traces.
 */
#include "platform/device/Application.h"

namespace platform {

void Application::setIdentity(std::string identifier, std::string version) {
  identifier_ = std::move(identifier);
  version_ = std::move(version);
}

void Application::openUrl(const std::string& url) {
  if (trace_) trace_("url", url);
  if (urlOpener_) urlOpener_(url);
}

}  // namespace platform
