#pragma once

#include <string>
#include <string_view>

namespace platform {

/// `text` without the times libcurl writes into its messages ("... after 3 ms: ..."): they vary from run
/// to run, and the error text reaches the trace, which must be the same for the same seed.
std::string withoutElapsedTime(std::string_view text);

}  // namespace platform
