/*
 * Runs the shipped game as a separate process against configuration servers that each misbehave in
 * one way, and checks which ads settings it ended up with and how long that took. A FaultCase
 * pairs a server address with the expected Outcome. FaultServer produces the faults that fit in an
 * HTTP reply, while the scripted and silent servers cover connections that never deliver one.
 * startUp launches the game, reads the outcome from its trace and times it. The servers must be
 * set up before the runs begin and stay alive until the last run has ended.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "sdk/SdkWorld.h"
#include "support/ChildProcess.h"
#include "support/ScriptedServer.h"
#include "support/SilentServer.h"
#include "support/TempDir.h"

namespace {

using std::chrono::milliseconds;
using testing_support::ScriptedServer;
using testing_support::SilentServer;

enum class Outcome { ShippedFile, AdsOff, ServerFile };

// Turns an outcome into text so that a failed comparison prints words instead of the raw value of
// a scoped enum.
const char* nameOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::ShippedFile: return "shipped file applied";
    case Outcome::AdsOff: return "ads off";
    case Outcome::ServerFile: return "server file applied";
  }
  // Reached only for a value outside the enum. The switch has no default, so a compiler can warn
  // when a new enumerator is not handled.
  return "?";
}

// Start-up waits for one time-out (1.4 s) whatever the server does. A fault the time-outs failed to cut
// (a drip, endless headers) would hold it for minutes; the bound catches that and leaves room for a
// loaded two-core machine running twenty starts at once under the sanitizers. How long start-up takes
// is measured by the benchmark, and that the two downloads overlap is checked by StartUpDownloadsTest.
constexpr auto kStartUpBound = milliseconds(10000);
// 104,857,600 bytes, which the providers below send as 1,600 blocks of 64 KiB if the client reads
// to the end.
constexpr std::size_t kHugeBody = 100u * 1024 * 1024;

// nested() repeats these members, so its replies differ from this accepted file only by the extra
// "deep" member.
constexpr const char* kValidAds = R"({"KestoLogs": true, "AllEnabled": true, "AdType": {}})";
// An array and not a pointer, because the sender takes the length from sizeof.
constexpr char kGzippedValidAds[] =
    "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xab\x56\xf2\x4e\x2d\x2e\xc9\xf7\xc9\x4f\x2f\x56\xb2\x52\x28"
    "\x29\x2a\x4d\xd5\x51\x50\x72\xcc\xc9\x71\xcd\x4b\x4c\xca\x49\x4d\x41\x12\x4b\x09\xa9\x2c\x48\x05\xf2"
    "\xab\x6b\x6b\x01\x3d\xa4\x70\x2e\x35\x00\x00\x00";

// The outer object counts as one level, so depth - 1 arrays go inside it: nested(64) has 63 pairs
// of brackets and nested(65) has 64. `depth` must be at least 2, since with 1 the "deep" member
// would have no value and the text would not be JSON.
std::string nested(int depth) {
  return "{\"KestoLogs\": true, \"AllEnabled\": true, \"AdType\": {}, \"deep\": " +
         std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

/// A loopback HTTP server that answers every request with `fault`. One per case: a server's short
/// queue of connections waiting to be accepted must not overflow when every case starts at once.
class FaultServer {
 public:
  // Returns only once the server is accepting requests, so baseUrl() can be handed to a game
  // process straight away.
  explicit FaultServer(std::string fault) {
    // The server takes ownership of the returned queue. A fixed pool of four keeps the thread
    // count modest when the test holds 16 of these servers at once.
    server_.new_task_queue = [] { return new httplib::ThreadPool(4); };
    // The pattern matches every path, so the ads file and the analytics file meet the same fault.
    server_.Get(".*",
                [fault = std::move(fault)](const httplib::Request& request, httplib::Response& response) {
                  answer(fault, request, response);
                });
    // Binding happens before the thread starts, so the port the system picked is known to this
    // thread. A failed bind gives a negative port, and the wait below is then skipped instead of
    // spinning forever.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
  }
  ~FaultServer() {
    // stop() has to come before join(), because the thread sits in the listen call until the
    // server is told to stop.
    server_.stop();
    thread_.join();
  }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  // Each fault name matches one branch. A name that matches none leaves the response untouched, so
  // a new fault needs both a branch here and a case in the test.
  static void answer(const std::string& fault, const httplib::Request& request, httplib::Response& response) {
    if (fault == "status500") response.status = 500;
    if (fault == "status404") response.status = 404;
    if (fault == "status999") response.status = 999;
    // The target is the request's own path and query, so following the redirect produces the same
    // request again.
    if (fault == "redirectLoop") response.set_redirect(request.target);
    if (fault == "redirectOffLoopback")
      response.set_redirect("http://config.example.org/AdsMediation/x.json");
    // The length is announced up front, so a client can tell from the headers alone that the body
    // is huge.
    if (fault == "hugeWithLength") {
      response.set_content_provider(kHugeBody, "application/json",
                                    [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      // `length` is what remains of the body, so it is capped to
                                      // avoid building a 100 MB string. A false result, as when
                                      // the client has hung up, ends the transfer.
                                      const std::string spaces(std::min<std::size_t>(length, 64 * 1024), ' ');
                                      return offset < kHugeBody && sink.write(spaces.data(), spaces.size());
                                    });
    }
    if (fault == "hugeChunked") {
      // No length is announced here, so a client can discover the size only by counting what
      // arrives. `sent` lives in the closure and starts at zero for each response.
      response.set_chunked_content_provider(
          "application/json", [sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
            const std::string spaces(64 * 1024, ' ');
            if (sent >= kHugeBody) {
              // Marks the end of the chunked body. Without it the provider would be called again
              // and again.
              sink.done();
              return true;
            }
            sent += spaces.size();
            return sink.write(spaces.data(), spaces.size());
          });
    }
    // The text is the valid ads file and only the label is wrong. The expected outcome is
    // ServerFile, so the label must not decide.
    if (fault == "wrongContentType") response.set_content(kValidAds, "text/html");
    if (fault == "gzipBody") {
      // The explicit length is needed because the data contains zero bytes: a plain C string
      // conversion would stop at the first one, after three bytes. The -1 drops the terminator
      // that the literal adds.
      response.set_content(std::string(kGzippedValidAds, sizeof kGzippedValidAds - 1), "application/json");
      response.set_header("Content-Encoding", "gzip");
    }
    if (fault == "depth64") response.set_content(nested(64), "application/json");
    if (fault == "depth65") response.set_content(nested(65), "application/json");
    // 1e400 is beyond the largest double, about 1.8e308.
    if (fault == "numberOutOfRange")
      response.set_content(R"({"AllEnabled": 1e400, "AdType": {}})", "application/json");
    // The two values disagree on purpose: taking the first turns ads off, taking the last would
    // turn them on.
    if (fault == "duplicateKeys")
      response.set_content(R"({"AllEnabled": false, "AdType": {}, "AllEnabled": true})", "application/json");
    if (fault == "looseMemberTypes")
      response.set_content(R"({"KestoLogs": "yes", "AllEnabled": 1, "TestMode": [], "AdIDs": "none",
                               "AdType": {"BanerAd": "x", "Interstitial": [], "Rewarded": 5}})",
                           "application/json");
    // AllEnabled is true here, so ads can end up off only because of the malformed member, not
    // because the file asked for it. The same holds for the next fault.
    if (fault == "networkNotAList")
      response.set_content(R"({"AllEnabled": true, "AdType": {"Interstitial": {"placeholder": {
                               "HomeBtn": {"Network": "Admob"}}}}})",
                           "application/json");
    if (fault == "placeholderNotAnObject")
      response.set_content(R"({"AllEnabled": true, "AdType": {"Rewarded": {"placeholder": ["HomeBtn"]}}})",
                           "application/json");
  }

  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
};

struct StartUp {
  Outcome outcome;
  milliseconds took;
  std::string trace;
};

/// A headless start-up of the shipped game (whose shipped ads file turns ads on) against `server`.
StartUp startUp(const std::string& server) {
  // Each run has its own folder and profile, so runs going on at the same time share no saved
  // state.
  const testing_support::TempDir dir;
  // A steady clock, because a change to the system time must not alter the measured span, which
  // includes launching the process.
  const auto started = std::chrono::steady_clock::now();
  const testing_support::ProcessResult result =
      testing_support::runProcess(SQUADFIRE_RUNNER,
                                  {"--headless", "--trace", "--seconds", "0.1", "--profile",
                                   (dir.path() / "profile.db").string(), "--config-server", server},
                                  dir.path());
  const auto took = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - started);
  const auto has = [&](const char* line) { return result.out.find(line) != std::string::npos; };
  // The shipped file's line is looked for first and wins if both are present. AdsOff has no line
  // of its own: it is what remains when neither line was printed.
  const Outcome outcome = has("KestoAdsManager: jsonString: ")                       ? Outcome::ShippedFile
                          : has("AdMediationServerController: Ads are enabled From") ? Outcome::ServerFile
                                                                                     : Outcome::AdsOff;
  return {outcome, took, result.out};
}

struct FaultCase {
  std::string name;
  std::string server;
  Outcome expected;
};

// Whatever the configuration server does, start-up ends within the bound with one of three outcomes:
// the shipped file when the server cannot serve, ads off when it served something unusable, or what
// it served. The cases run at once: most of them wait for a time-out.
TEST(ServerFaultTest, EveryFaultEndsInAKnownOutcomeWithinTheStartUpBound) {
  // Held by pointer because a server's thread keeps its `this`, so the object must not move when
  // the vector grows.
  std::vector<std::unique_ptr<FaultServer>> servers;
  const auto http = [&servers](const char* fault) {
    return servers.emplace_back(std::make_unique<FaultServer>(fault))->baseUrl();
  };
  const SilentServer silent;
  const SilentServer refused(false);
  // Neither script contains the blank line that closes an HTTP header block, so bytes keep coming
  // but the reply's head is never complete. A limit on idle time alone would not end these two.
  const ScriptedServer drip("", "H", milliseconds(1000));
  const ScriptedServer endlessHeaders("HTTP/1.1 200 OK\r\n", "X-Filler: 0123456789\r\n", milliseconds(10));
  ASSERT_TRUE(silent.bound() && refused.bound() && drip.bound() && endlessHeaders.bound());

  const std::vector<FaultCase> cases = {
      {"status 500", http("status500"), Outcome::ShippedFile},
      {"status 404", http("status404"), Outcome::ShippedFile},
      {"status 999", http("status999"), Outcome::ShippedFile},
      {"redirect loop", http("redirectLoop"), Outcome::ShippedFile},
      {"redirect to plain http off loopback", http("redirectOffLoopback"), Outcome::ShippedFile},
      {"1 byte/s drip", drip.baseUrl(), Outcome::ShippedFile},
      {"endless headers", endlessHeaders.baseUrl(), Outcome::ShippedFile},
      {"silent", silent.baseUrl(), Outcome::ShippedFile},
      {"refused", refused.baseUrl(), Outcome::ShippedFile},
      {"100 MB body with Content-Length", http("hugeWithLength"), Outcome::ShippedFile},
      {"100 MB body without Content-Length", http("hugeChunked"), Outcome::ShippedFile},
      {"wrong Content-Type", http("wrongContentType"), Outcome::ServerFile},
      {"gzip body, never asked for", http("gzipBody"), Outcome::AdsOff},
      {"depth 64", http("depth64"), Outcome::ServerFile},
      {"depth 65", http("depth65"), Outcome::AdsOff},
      {"1e400", http("numberOutOfRange"), Outcome::AdsOff},
      {"duplicate keys: the first counts", http("duplicateKeys"), Outcome::AdsOff},
      {"member types the reader rules accept", http("looseMemberTypes"), Outcome::ServerFile},
      {"a Network that is not a list", http("networkNotAList"), Outcome::AdsOff},
      {"a placeholder that is not an object", http("placeholderNotAnObject"), Outcome::AdsOff},
  };
  std::vector<std::future<StartUp>> runs;
  // The async policy gives each run its own thread, where a deferred one would run them in turn
  // inside get(). The futures are declared after the servers, so leaving the test early waits for
  // the runs before any server is destroyed.
  for (const FaultCase& test : cases) runs.push_back(std::async(std::launch::async, startUp, test.server));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Results are collected in case order. Waiting here does not distort `took`, which each run
    // measures for itself.
    const StartUp run = runs[i].get();
    EXPECT_STREQ(nameOf(run.outcome), nameOf(cases[i].expected)) << cases[i].name << "\n"
                                                                 << run.trace.substr(0, 2000);
    EXPECT_LT(run.took.count(), kStartUpBound.count()) << cases[i].name;
  }
}

}  // namespace
