/*
 * Fetches a per-application JSON file from the SDK's server and hands the parsed root to the
 * owner's apply step, or runs the owner's fallback when the transfer fails. The work is split in
 * two: begin starts the request and returns it, and finish waits for the answer and acts on it, so
 * a caller can do other things in between. Both halves spend their waiting time on the engine's
 * idle work. readShippedFile is the separate path for a file that comes with the game's assets.
 */
#include "sdk/ServerFileDownload.h"

#include <charconv>
#include <chrono>

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/IdleWork.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/json/JsonReader.h"
#include "sdk/ads/KestoAllPluginsDonotDestroy.h"
#include "sdk/services/KestoLogsManager.h"

ServerFileDownload::ServerFileDownload(Texts texts, Parse parse, Apply apply, Fallback fallback)
    : texts_(texts), parse_(std::move(parse)), apply_(std::move(apply)), fallback_(std::move(fallback)) {}

std::optional<ServerFileDownload::Request> ServerFileDownload::begin(platform::Engine& engine) const {
  return begin(engine, std::nullopt);
}

std::optional<ServerFileDownload::Request> ServerFileDownload::begin(platform::Engine& engine,
                                                                     std::optional<Request> early) const {
  // Asked again even with an early request: it logs a bad override at the moment it always did.
  const std::string server = KestoAllPluginsDonotDestroy::serverBaseURL();
  // Without a server no request exists, and the empty result tells the caller there is nothing to
  // finish; the fallback is not run from here.
  if (server.empty()) {
    KestoLogsManager::Error(texts_.sender, texts_.noDomainError);
    return std::nullopt;
  }
  // An early request is kept only if it went to the server in force now; otherwise a new one is
  // started for the current address.
  if (early && early->server == server) return early;
  return start(engine, server);
}

ServerFileDownload::Request ServerFileDownload::start(platform::Engine& engine,
                                                      const std::string& server) const {
  // The base address is server plus folder and the file is named after the application: with
  // identifier "a.b" the file asked for is "a.b.json". The plain server is kept as well, for begin
  // to compare.
  Request request{
      server, server + std::string(texts_.folder), engine.application().identifier() + ".json", {}};
  // The random query makes repeated addresses differ, so a cache keyed by the full address is
  // unlikely to answer with an old copy.
  const std::string address =
      request.baseURL + request.packagesURL + "?random=" + randomNumber(engine.random());
  // While the web client is still being set up, starting the request would only hold this thread.
  engine.service<platform::IdleWork>().runWhile([&engine] { return !engine.http().ready(); });
  request.response = engine.http().startGet(address);
  return request;
}

void ServerFileDownload::finish(platform::Engine& engine, Request request, std::string& baseURL,
                                std::string& packagesURL) const {
  // Both addresses reach the caller before the outcome is known, so they are set after a failed
  // download too. The not-found message below reads packagesURL from here, as the request's own
  // copy has been moved out.
  baseURL = std::move(request.baseURL);
  packagesURL = std::move(request.packagesURL);
  // At start-up the answer waits for libcurl to load: time enough to prepare what comes next.
  engine.service<platform::IdleWork>().runWhile(
      [&request] { return request.response.wait_for(std::chrono::seconds(0)) != std::future_status::ready; });
  // Waits out the remaining time if the idle work ended before the answer came.
  const platform::HttpResponse response = request.response.get();
  switch (response.outcome) {
    case platform::HttpResponse::Outcome::HttpError:
      KestoLogsManager::Error(texts_.sender, response.error);
      // An HTTP error leaves two log lines, the client's own error and this one naming the file,
      // and then runs the fallback through failed.
      failed("Package Name: " + packagesURL + " not Found On Server");
      return;
    case platform::HttpResponse::Outcome::TransportError: failed(response.error); return;
    case platform::HttpResponse::Outcome::Ok: break;
  }
  KestoLogsManager::Info(texts_.sender, std::string(texts_.receivedPrefix) + response.body);
  // A body that does not parse is logged and apply_ is not called, so the owner's values are not
  // touched from here.
  if (const auto root = parse_(response.body)) {
    apply_(*root);
  } else {
    KestoLogsManager::Error(texts_.sender, "Error in json response format");
  }
}

// The shared end of both transfer failures: the reason is logged before the fallback runs, so it
// precedes anything the fallback logs.
void ServerFileDownload::failed(const std::string& why) const {
  KestoLogsManager::Error(texts_.sender, why);
  fallback_();
}

std::optional<platform::JsonNode> ServerFileDownload::parse(std::string_view text) {
  const platform::JsonParseResult parsed = platform::parseJson(text);
  if (!parsed.document) return std::nullopt;
  return parsed.document->root();
}

std::string ServerFileDownload::randomNumber(platform::Random& random) {
  char buffer[32];
  // Fixed notation: the shortest form could switch to an exponent for tiny values.
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, random.range(0.0f, 100.0f), std::chars_format::fixed);
  // to_chars writes no terminating zero, so the end of the text comes from written.ptr.
  return std::string(buffer, written.ptr);
}

void ServerFileDownload::readShippedFile(platform::Engine& engine, std::string_view sender,
                                         std::string_view fileName, std::string_view notFound,
                                         platform::LogLevel notFoundLevel,
                                         const std::function<void(const std::string& text)>& populate) {
  const std::optional<std::string> text = engine.assets().readText(fileName);
  // A missing file ends the call without populate. Only the Error level logs as an error; any
  // other level given is logged as information.
  if (!text) {
    if (notFoundLevel == platform::LogLevel::Error)
      KestoLogsManager::Error(sender, notFound);
    else
      KestoLogsManager::Info(sender, notFound);
    return;
  }
  KestoLogsManager::Info(sender, "jsonString: " + *text);
  populate(*text);
}
