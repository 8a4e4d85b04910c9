#include "sdk/ServerFileDownload.h"

#include <charconv>

#include "platform/core/Engine.h"
#include "platform/json/JsonReader.h"
#include "sdk/ads/KestoAllPluginsDonotDestroy.h"
#include "sdk/services/KestoLogsManager.h"

ServerFileDownload::ServerFileDownload(Texts texts, Parse parse, Apply apply, Fallback fallback)
    : texts_(texts), parse_(std::move(parse)), apply_(std::move(apply)), fallback_(std::move(fallback)) {}

void ServerFileDownload::run(platform::Engine& engine, std::string& baseURL, std::string& packagesURL) const {
  baseURL = KestoAllPluginsDonotDestroy::serverBaseURL();
  if (baseURL.empty()) {
    KestoLogsManager::Error(texts_.sender, texts_.noDomainError);
    return;
  }
  baseURL += texts_.folder;
  packagesURL = engine.application().identifier() + ".json";
  const std::string address = baseURL + packagesURL + "?random=" + randomNumber(engine.random());

  const platform::HttpResponse response = engine.http().get(address);
  switch (response.outcome) {
    case platform::HttpResponse::Outcome::HttpError:
      KestoLogsManager::Error(texts_.sender, response.error);
      failed("Package Name: " + packagesURL + " not Found On Server");
      return;
    case platform::HttpResponse::Outcome::TransportError: failed(response.error); return;
    case platform::HttpResponse::Outcome::Ok: break;
  }
  KestoLogsManager::Info(texts_.sender, std::string(texts_.receivedPrefix) + response.body);
  if (const auto root = parse_(response.body)) {
    apply_(*root);
  } else {
    KestoLogsManager::Error(texts_.sender, "Error in json response format");
  }
}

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
  return std::string(buffer, written.ptr);
}

void ServerFileDownload::readShippedFile(platform::Engine& engine, std::string_view sender,
                                         std::string_view fileName, std::string_view notFound,
                                         platform::LogLevel notFoundLevel,
                                         const std::function<void(const std::string& text)>& populate) {
  const std::optional<std::string> text = engine.assets().readText(fileName);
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
