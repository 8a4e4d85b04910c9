/*
 * Runs the HTTP client against sockets on the loopback interface: a small local server gives
 * answers, errors, redirects and bodies around the size limit, and two unresponsive ports give
 * failures in transport. get() returns one HttpResponse with three outcomes: Ok, HttpError when
 * the server answered with an error status, and TransportError when no usable answer came or the
 * request was refused. Error texts are compared by fragment, so their full wording may change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/backend/CurlHttpClient.h"
#include "support/SilentServer.h"

namespace platform {
namespace {

using Outcome = HttpResponse::Outcome;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Shared by the server and the client's settings: /at-limit sends 1024 bytes and passes,
// /over-limit sends 1025 and fails.
constexpr std::size_t kBodyLimit = 1024;

// An HTTP server on a free loopback port, serving from its own thread for the test's lifetime.
class LocalHttpServer {
 public:
  LocalHttpServer() {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello squad", "text/plain");
    });
    server_.Get("/unavailable", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    server_.Get("/at-limit", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kBodyLimit, 'x'), "text/plain");
    });
    server_.Get("/over-limit", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kBodyLimit + 1, 'x'), "text/plain");
    });
    server_.Get("/moved",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    // Redirects to itself, so nothing but the client's limit on redirects ends the request.
    server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // The first request goes to an allowed host, so the refusal has to come from a check on the
    // redirect's target.
    server_.Get("/away", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://example.com/");
    });
    // The port is known before the thread starts, so url() is usable once the constructor returns.
    // A failed bind leaves no positive port, which bound() reports.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so the destructor could otherwise hang.
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
  }

  ~LocalHttpServer() {
    // stop() makes the accept loop return. Joining first would wait for a loop that nobody ends.
    server_.stop();
    thread_.join();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  bool bound() const { return port_ > 0; }

 private:
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
};

TEST(CurlHttpClient, ReportsWhatTheServerAnswered) {
  struct Case {
    const char* path;
    Outcome outcome;
    long status;
    std::string body;
    const char* error;  // a fragment of the expected error text
  };
  LocalHttpServer server;
  ASSERT_TRUE(server.bound());
  // Only the body limit is set here. The limit of 3 redirects that /loop runs into is the default.
  CurlHttpClient client({.maxBodyBytes = kBodyLimit});
  for (const Case& c : {
           Case{"/hello", Outcome::Ok, 200, "hello squad", ""},
           Case{"/at-limit", Outcome::Ok, 200, std::string(kBodyLimit, 'x'), ""},
           Case{"/moved", Outcome::Ok, 200, "hello squad", ""},
           Case{"/missing", Outcome::HttpError, 404, "", "HTTP/1.1 404 Not Found"},
           Case{"/unavailable", Outcome::HttpError, 503, "", "HTTP/1.1 503 Service Unavailable"},
           Case{"/over-limit", Outcome::TransportError, 0, "", "response too large"},
           Case{"/loop", Outcome::TransportError, 0, "", "more than 3 redirects"},
           Case{"/away", Outcome::TransportError, 0, "", "only to loopback hosts"},
       }) {
    SCOPED_TRACE(c.path);
    const HttpResponse response = client.get(server.url(c.path));
    EXPECT_EQ(response.outcome, c.outcome);
    // A transport failure carries status 0 and no body, even for /over-limit, where the server did
    // answer.
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.body, c.body);
    EXPECT_THAT(response.error, HasSubstr(c.error));
    // Any text contains the empty fragment of the Ok cases, so this line is what demands an empty
    // error from them, and a filled one from the rest.
    EXPECT_EQ(response.error.empty(), c.outcome == Outcome::Ok);
  }
}

TEST(CurlHttpClient, FailsInTransportWhenNobodyAnswers) {
  // The closed port is expected to fail while connecting, the mute one to let the request run into
  // the time limit.
  const testing_support::SilentServer closed(false);
  const testing_support::SilentServer mute;
  ASSERT_TRUE(closed.bound() && mute.bound());
  // Waiting for the mute server costs the whole time limit, so it is kept to 200 ms.
  CurlHttpClient client(
      {.connectTimeout = std::chrono::milliseconds(200), .totalTimeout = std::chrono::milliseconds(200)});

  const HttpResponse refused = client.get(closed.baseUrl());
  EXPECT_EQ(refused.outcome, Outcome::TransportError);
  EXPECT_THAT(refused.error, HasSubstr("connect"));

  const HttpResponse silent = client.get(mute.baseUrl());
  EXPECT_EQ(silent.outcome, Outcome::TransportError);
  EXPECT_THAT(silent.error, HasSubstr("timed out"));
  // curl's own messages can include the elapsed time, as in "after 203 milliseconds", which the
  // pattern would find.
  for (const HttpResponse* failed : {&refused, &silent}) {
    EXPECT_THAT(failed->error, Not(ContainsRegex(" after [0-9]+ m"))) << "the trace would vary between runs";
  }
}

TEST(CurlHttpClient, RefusesForbiddenRequestsBeforeSendingThem) {
  struct Case {
    HttpSettings settings;
    const char* url;
    const char* error;
  };
  // No server is started, so the error text has to come from the client's own checks. The last two
  // cases use a permitted URL and differ in settings alone. To curl a total timeout of 0 means no
  // limit, and -1 redirects means endless ones, so neither value may reach it.
  for (const Case& c : {
           Case{{}, "http://example.com/config.json", "only to loopback hosts"},
           Case{{}, "bogus://127.0.0.1/", "scheme 'bogus' is not allowed"},
           Case{{}, "not a url", "malformed URL"},
           Case{{.totalTimeout = std::chrono::milliseconds(0)}, "http://127.0.0.1/", "must be positive"},
           Case{{.maxRedirects = -1}, "http://127.0.0.1/", "must not be negative"},
       }) {
    SCOPED_TRACE(c.url);
    const HttpResponse response = CurlHttpClient(c.settings).get(c.url);
    EXPECT_EQ(response.outcome, Outcome::TransportError);
    EXPECT_THAT(response.error, HasSubstr(c.error));
  }
}

}  // namespace
}  // namespace platform
