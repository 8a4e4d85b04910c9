#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiTypes.h"

namespace platform::desktop {

/// One stroke of an icon, in a 100 × 100 square.
struct IconShape {
  enum class Kind { Rect, Line, Disc, Ring, Tri };
  Kind kind = Kind::Rect;
  Color color;
  std::array<float, 6> v{};  ///< rect x y w h; line x0 y0 x1 y1 width; disc cx cy r; ring cx cy r width; tri
};

/// The picture drawn for a sprite name: shapes in a square fitted into `box` (a share of the image's
/// rectangle), over the sprite's plate unless `plate` is off; a `border` draws the plate as a frame.
struct Icon {
  std::vector<std::string> words;
  bool plate = true;
  float border = 0;  ///< canvas pixels: the plate drawn as a frame this wide instead of filled (0)
  bool opaque =
      false;  ///< the plate hides what lies behind it, whatever the image's alpha: text stands on it
  /// A progress bar instead (> 0): it fills in this many seconds from when the image comes into sight.
  float fillSeconds = 0;
  /// A bar's track: when its row shows no number of its own, its fill's share is written beside it.
  bool showsShare = false;
  Rect box{0, 0, 1, 1};
  std::vector<IconShape> shapes;
};

/// The pictures of the shipped text file "Icons": the game ships no picture files, so the window draws
/// its own from a few shapes each. A fault (bad JSON, an unknown shape or colour) is logged once,
/// naming the place, and the faulty icon is left out: its sprites stay plain plates.
class IconTable {
 public:
  static IconTable parse(std::string_view text);
  /// The first icon with a word the name contains; null when none does.
  const Icon* find(std::string_view spriteName) const;

 private:
  std::vector<Icon> icons_;
  /// Answers by sprite name: a screen asks for the same few hundred names every frame.
  mutable std::map<std::string, const Icon*, std::less<>> found_;
};

}  // namespace platform::desktop
