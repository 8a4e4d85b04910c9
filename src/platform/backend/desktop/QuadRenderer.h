#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/desktop/GlApi.h"
#include "platform/backend/desktop/GlProgram.h"
#include "platform/backend/desktop/Letterbox.h"
#include "platform/ui/UiTypes.h"

namespace platform::desktop {

/// Draws tinted, optionally textured rectangles in canvas coordinates, batched until the texture or
/// the clip changes. A texture of 0 is plain colour.
class QuadRenderer {
 public:
  QuadRenderer(const GlApi& gl, bool es);
  ~QuadRenderer();
  QuadRenderer(const QuadRenderer&) = delete;
  QuadRenderer& operator=(const QuadRenderer&) = delete;

  const std::string& error() const {
    return textured_->error().empty() ? plain_->error() : textured_->error();
  }
  /// A soft-edged round spot, for minimap circles and markers.
  GLuint discTexture() const { return disc_; }

  void begin(const Letterbox& letterbox);
  void fill(const Rect& rect, const Color& color, GLuint texture = 0, const Rect& uv = {0, 0, 1, 1});
  /// A straight stroke of `width` canvas pixels between two canvas points, in plain colour.
  void segment(glm::vec2 from, glm::vec2 to, float width, const Color& color);
  void triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const Color& color);
  /// Later fills are cut to this canvas rectangle (none: the whole canvas).
  void setClip(const std::optional<Rect>& clip);
  void end();

 private:
  void flush();
  GLuint makeTexture(int size, bool disc);

  const GlApi& gl_;
  std::unique_ptr<GlProgram> textured_;
  std::unique_ptr<GlProgram> plain_;  ///< for batches of the white texture: the same picture, no fetch
  GLuint program_ = 0;                ///< the one in use since begin()
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint white_ = 0;
  GLuint disc_ = 0;
  std::vector<float> vertices_;
  GLuint batchTexture_ = 0;
  std::optional<Rect> clip_;
  Letterbox letterbox_{1, 1};
};

}  // namespace platform::desktop
