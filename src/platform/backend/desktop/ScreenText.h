#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::desktop {

/// What the window shows for a text the game holds, from the shipped text file "ScreenText": a whole
/// text replaced (tips that name the desktop's keys), else words within it (spelling). The game's
/// texts stay as they are, so nothing headless reads differently. A fault is logged and that part of
/// the file is left out.
class ScreenText {
 public:
  static ScreenText parse(std::string_view text);
  /// The text as shown.
  std::string shown(const std::string& text) const;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::vector<std::pair<std::string, std::string>> words_;
};

}  // namespace platform::desktop
