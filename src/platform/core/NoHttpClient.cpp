/*
 * Answers each request at once with a TransportError response whose error text carries the
 * requested URL.
 */
#include "platform/core/NoHttpClient.h"

namespace platform {

HttpResponse NoHttpClient::get(const std::string& url) {
  HttpResponse response;
  response.outcome = HttpResponse::Outcome::TransportError;
  response.error = "no web client is installed in the engine (request for " + url + " not sent)";
  return response;
}

}  // namespace platform
