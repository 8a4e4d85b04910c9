#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace testing_support {

/// Answers GETs from a table: the first entry whose fragment the address contains; a transport
/// error for any other address. Records every address asked for.
class FakeHttpClient : public platform::HttpClient {
 public:
  void answer(std::string fragment, platform::HttpResponse response) {
    answers_.emplace_back(std::move(fragment), std::move(response));
  }
  void answerOk(std::string fragment, std::string body) {
    answer(std::move(fragment), {platform::HttpResponse::Outcome::Ok, 200, std::move(body), ""});
  }

  platform::HttpResponse get(const std::string& url) override {
    urls.push_back(url);
    for (const auto& [fragment, response] : answers_)
      if (url.find(fragment) != std::string::npos) return response;
    return {platform::HttpResponse::Outcome::TransportError, 0, "", "Could not resolve host"};
  }

  std::vector<std::string> urls;

 private:
  std::vector<std::pair<std::string, platform::HttpResponse>> answers_;
};

}  // namespace testing_support
