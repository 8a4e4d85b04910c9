#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"
#include "platform/log/DebugLog.h"
#include "platform/net/HttpClient.h"

namespace platform {
class Engine;
class Random;
}  // namespace platform

/// The start-up download both SDK configuration files share: base URL of the selected server +
/// folder + package identifier + ".json" + "?random=N", fetched with a GET that may be started early
/// and is waited for only when the file is applied. An HTTP error or a transport failure falls back
/// to the shipped file; a received text is parsed and applied, and a text that does not parse is only
/// reported (the shipped file is not read then).
class ServerFileDownload {
 public:
  /// What each file says in its messages.
  struct Texts {
    std::string_view sender;          ///< the controller's class name, for the log switch
    std::string_view folder;          ///< the server folder, e.g. "AdsMediation/"
    std::string_view noDomainError;   ///< logged when no domain is selected
    std::string_view receivedPrefix;  ///< logged before the received text, e.g. "AllDataJson: "
  };
  /// The file's root, none when the text is not a valid file.
  using Parse = std::function<std::optional<platform::JsonNode>(std::string_view text)>;
  using Apply = std::function<void(const platform::JsonNode& root)>;
  using Fallback = std::function<void()>;

  /// A GET on its way.
  struct Request {
    std::string server;       ///< the server's base URL the address was made from
    std::string baseURL;      ///< server + folder
    std::string packagesURL;  ///< package identifier + ".json"
    std::future<platform::HttpResponse> response;
  };

  ServerFileDownload(Texts texts, Parse parse, Apply apply, Fallback fallback);

  /// Starts the GET from the selected server; none (and the no-domain error logged) when no domain
  /// is selected.
  std::optional<Request> begin(platform::Engine& engine) const;
  /// As begin, but takes over `early` (started before) when it was made for the same server.
  std::optional<Request> begin(platform::Engine& engine, std::optional<Request> early) const;
  /// Starts the GET from `server`, drawing the address's random number now.
  Request start(platform::Engine& engine, const std::string& server) const;
  /// Waits for the answer and applies it; `baseURL` and `packagesURL` receive the address's parts. The
  /// engine's idle work runs while the answer is still on its way.
  void finish(platform::Engine& engine, Request request, std::string& baseURL,
              std::string& packagesURL) const;

  /// The root of a JSON text; none when the reader rejects it.
  static std::optional<platform::JsonNode> parse(std::string_view text);
  /// A fresh real number in [0, 100] in plain decimal, so that no cache along the way answers.
  static std::string randomNumber(platform::Random& random);
  /// Reads the shipped text file `fileName` and hands it to `populate` (after logging
  /// "jsonString: " + text); logs `notFound` at `notFoundLevel` when there is none.
  static void readShippedFile(platform::Engine& engine, std::string_view sender, std::string_view fileName,
                              std::string_view notFound, platform::LogLevel notFoundLevel,
                              const std::function<void(const std::string& text)>& populate);

 private:
  void failed(const std::string& why) const;

  Texts texts_;
  Parse parse_;
  Apply apply_;
  Fallback fallback_;
};
