#pragma once

#include <optional>
#include <string>

namespace platform {

/// Why the engine must not request `url`, or nullopt when it may. Allowed are https to any host and
/// plain http to loopback hosts only (127.0.0.0/8, localhost, [::1]), which tests and local servers use.
std::optional<std::string> urlRefusal(const std::string& url);

/// As urlRefusal for the redirect target, and also refuses any step down from https to http.
std::optional<std::string> redirectRefusal(const std::string& from, const std::string& to);

}  // namespace platform
