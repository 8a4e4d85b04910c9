#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyMap.h"

namespace platform::desktop {

/// What the window shows for a text the game holds, from the shipped text file "ScreenText": a whole
/// text replaced (tips that name the desktop's keys), else words within it (spelling). The game's
/// texts stay as they are, so nothing headless reads differently. A fault is logged and that part of
/// the file is left out. A replacement may name a key as "{key R}": it shows the key a person presses
/// for what R does, after the settings moved it.
class ScreenText {
 public:
  /// `keys`, when given, must outlive the table: it is read at every look, as bindings change.
  static ScreenText parse(std::string_view text, const KeyMap* keys = nullptr);
  /// The text as shown.
  std::string shown(const std::string& text) const;

 private:
  std::string withKeys(std::string text) const;

  const KeyMap* keys_ = nullptr;
  std::map<std::string, std::string, std::less<>> texts_;
  std::vector<std::pair<std::string, std::string>> words_;
};

}  // namespace platform::desktop
