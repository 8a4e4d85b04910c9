#pragma once

#include "platform/net/HttpClient.h"

namespace platform {

/// The engine's web client until one is installed: every request fails in transport, saying why, so a
/// test or tool that forgot to install a client sees that at once instead of reaching the network.
class NoHttpClient : public HttpClient {
 public:
  HttpResponse get(const std::string& url) override;
};

}  // namespace platform
