/*
 * Checks that an engine given no web client still answers a request, with a transport error of
 * status 0 that names the address asked for.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "support/FakeHttpClient.h"

namespace platform {
namespace {

TEST(NoHttpClientTest, AnEngineWithoutAWebClientFailsEveryRequestSayingSo) {
  Engine engine;
  const HttpResponse response = engine.http().get("https://config.example/ads.json");
  EXPECT_EQ(response.outcome, HttpResponse::Outcome::TransportError);
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.error.find("no web client is installed"), std::string::npos) << response.error;
  EXPECT_NE(response.error.find("https://config.example/ads.json"), std::string::npos);

  // A working client goes in first, so that the null after it has something to take away.
  engine.setHttpClient(std::make_unique<testing_support::FakeHttpClient>());
  engine.setHttpClient(nullptr);
  EXPECT_NE(engine.http().get("x").error.find("no web client is installed"), std::string::npos)
      << "taking the client away puts the failing one back";
}

}  // namespace
}  // namespace platform
