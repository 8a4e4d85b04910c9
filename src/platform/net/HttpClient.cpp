/*
 * Runs the blocking get first, so the returned future is already fulfilled.
 */
#include "platform/net/HttpClient.h"

namespace platform {

std::future<HttpResponse> HttpClient::startGet(const std::string& url) {
  std::promise<HttpResponse> answer;
  answer.set_value(get(url));
  return answer.get_future();
}

}  // namespace platform
