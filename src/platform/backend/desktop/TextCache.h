#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "platform/backend/desktop/GlApi.h"
#include "platform/ui/TextAnchor.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::desktop {

/// A label's text as a white texture (tinted when drawn), rendered once with the font at the
/// window's pixel size and kept while it is drawn; a text not drawn in a frame is let go after it.
class TextCache {
 public:
  struct Texture {
    GLuint id = 0;
    int width = 0;  ///< window pixels
    int height = 0;
  };

  TextCache(const GlApi& gl, std::filesystem::path font) : gl_(gl), font_(std::move(font)) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// Lines broken at `wrapWidth` pixels (0: only at line breaks), lined up by the anchor's column; an
  /// empty texture for empty text or a font that fails to open (logged once).
  const Texture& get(const std::string& text, int pixelSize, int wrapWidth, TextAnchor anchor);
  /// Call once a frame, after drawing: textures not asked for since the last call are deleted.
  void endFrame();

 private:
  using Key = std::tuple<std::string, int, int, float>;
  struct Entry {
    Texture texture;
    bool used = true;
  };

  TTF_Font* fontOfSize(int pixelSize);
  Texture render(const std::string& text, int pixelSize, int wrapWidth, float column);

  const GlApi& gl_;
  std::filesystem::path font_;
  std::map<int, TTF_Font*> fonts_;
  std::map<Key, Entry> entries_;
  bool fontFailed_ = false;
};

}  // namespace platform::desktop
