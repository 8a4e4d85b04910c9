#pragma once

#include <string>
#include <string_view>

namespace platform {

/// `text` as one line: a line feed becomes \n, a carriage return \r and any other control character
/// but the tab \xHH. Text without them comes back unchanged, so lines that were already single read as
/// before.
std::string singleLine(std::string_view text);

}  // namespace platform
