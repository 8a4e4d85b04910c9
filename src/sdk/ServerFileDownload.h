#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"
#include "platform/log/DebugLog.h"

namespace platform {
class Engine;
class Random;
}  // namespace platform

/// The start-up download both SDK configuration files share: base URL of the selected server +
/// folder + package identifier + ".json" + "?random=N", fetched with a blocking GET. An HTTP error or
/// a transport failure falls back to the shipped file; a received text is parsed and applied, and a
/// text that does not parse is only reported (the shipped file is not read then).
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

  ServerFileDownload(Texts texts, Parse parse, Apply apply, Fallback fallback);

  /// Fetches and applies the file; `baseURL` and `packagesURL` receive the address's two parts.
  void run(platform::Engine& engine, std::string& baseURL, std::string& packagesURL) const;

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
