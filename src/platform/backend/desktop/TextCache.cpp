/*
 * Keeps rendered text and opened fonts between frames. A lookup goes by text, clamped size, wrap
 * width and column; a miss renders the text through SDL_ttf and uploads it, and either way the
 * entry is marked used. The end of a frame deletes unmarked entries and clears the marks of the
 * rest. The OpenGL context must be current for lookups, frame ends and destruction, as each may
 * call GL.
 */
#include "platform/backend/desktop/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/log/DebugLog.h"

namespace platform::desktop {

namespace {

constexpr int kMinPixelSize = 6;
constexpr int kMaxPixelSize = 400;
const TextCache::Texture kNone{};

}  // namespace

TextCache::~TextCache() {
  // An entry that failed to render holds id 0, which glDeleteTextures ignores.
  for (auto& [key, entry] : entries_) gl_.DeleteTextures(1, &entry.texture.id);
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

const TextCache::Texture& TextCache::get(const std::string& text, int pixelSize, int wrapWidth,
                                         TextAnchor anchor) {
  if (text.empty()) return kNone;
  // Clamped before the key is built, so sizes 2 and 6 share one entry.
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  // Only the column shapes the texture; the row is where it is drawn.
  Key key{text, pixelSize, std::max(wrapWidth, 0), columnShare(anchor)};
  // A failed rendering is stored too, so it is not retried while the text is asked for every
  // frame.
  auto found = entries_.find(key);
  if (found == entries_.end())
    found = entries_.emplace(key, Entry{render(text, pixelSize, std::get<2>(key), std::get<3>(key))}).first;
  found->second.used = true;
  // Map nodes do not move, so the reference outlives later insertions, until endFrame() erases the
  // entry.
  return found->second.texture;
}

void TextCache::endFrame() {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    if (entry->second.used) {
      entry->second.used = false;
      ++entry;
      continue;
    }
    gl_.DeleteTextures(1, &entry->second.texture.id);
    entry = entries_.erase(entry);
  }
}

TTF_Font* TextCache::fontOfSize(int pixelSize) {
  auto [slot, added] = fonts_.try_emplace(pixelSize, nullptr);
  // After one failed open, new sizes stay null without another try; sizes already open keep
  // working.
  if (!added || fontFailed_) return slot->second;
  slot->second = TTF_OpenFont(font_.c_str(), pixelSize);
  if (!slot->second) {
    fontFailed_ = true;
    DebugLog::write(LogLevel::Error, "the font " + font_.string() + " cannot be opened: " + TTF_GetError());
  }
  return slot->second;
}

TextCache::Texture TextCache::render(const std::string& text, int pixelSize, int wrapWidth, float column) {
  TTF_Font* font = fontOfSize(pixelSize);
  if (!font) return {};
  // One font serves every label of its size, so its line alignment is set for each rendering.
  TTF_SetFontWrappedAlign(font, column < 0.25f   ? TTF_WRAPPED_ALIGN_LEFT
                                : column > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(wrapWidth));
  if (!rendered) return {};
  // Bytes in R, G, B, A order whatever the machine's endianness, as GL reads them.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return {};
  Texture texture{0, rgba->w, rgba->h};
  gl_.GenTextures(1, &texture.id);
  gl_.BindTexture(GL_TEXTURE_2D, texture.id);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL wants tight rows; a padded surface is copied tight first.
  if (rgba->pitch == rgba->w * 4) {
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  } else {
    // With a width of 3 and a pitch of 16, each row gives 12 bytes and its 4 of padding are
    // dropped.
    std::vector<Uint8> tight(static_cast<std::size_t>(rgba->w * rgba->h * 4));
    for (int row = 0; row < rgba->h; ++row)
      std::copy_n(static_cast<const Uint8*>(rgba->pixels) + row * rgba->pitch, rgba->w * 4,
                  tight.begin() + row * rgba->w * 4);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, tight.data());
  }
  // No mipmaps are uploaded, and GL's default minifying filter would need them.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace platform::desktop
