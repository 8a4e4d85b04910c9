/*
 * Collects coloured triangles in canvas coordinates and sends them to GL in batches. Between
 * begin() and end(), the drawing calls append to one vertex list that shares a texture and a clip;
 * a change of either flushes the list first, so the painting order holds. begin() sets the GL
 * state, buffers and viewport that flush() relies on, so other GL drawing must not come between it
 * and end().
 */
#include "platform/backend/desktop/QuadRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::desktop {

namespace {

// Position (2), texture coordinates (2) and colour (4): the attribute offsets in the constructor
// and each insert into vertices_ must keep this layout.
constexpr int kFloatsPerVertex = 8;

// Canvas x 0 to 1920 becomes -1 to 1, and y 0 to 1080 becomes 1 to -1, since canvas rows count
// down while GL's count up.
const char* kVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
// Flat on the screen (w is 1), so the rasteriser need not divide per pixel for perspective; one
// colour a shape, so none is interpolated.
LINEAR_ON_SCREEN out vec2 vUv;
flat out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4(position.x / 960.0 - 1.0, 1.0 - position.y / 540.0, 0.0, 1.0);
}
)";

const char* kTexturedFragment = R"(
LINEAR_ON_SCREEN in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D image;
out vec4 outColor;
void main() { outColor = texture(image, vUv) * vColor; }
)";

// Plain colour is most of what is drawn (plates, the hurt edge, strokes): a software rasteriser's
// texture fetch of the white texel would cost more than the rest of the shading.
const char* kPlainFragment = R"(
flat in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

}  // namespace

// The vertex array records the attribute layout together with the buffer bound at that moment, so
// vbo_ must be bound before the pointers are set. begin() then needs to bind only the vertex array
// to get the layout back.
QuadRenderer::QuadRenderer(const GlApi& gl, bool es)
    : gl_(gl),
      textured_(std::make_unique<GlProgram>(gl, es, kVertex, kTexturedFragment)),
      plain_(std::make_unique<GlProgram>(gl, es, kVertex, kPlainFragment)) {
  gl_.GenVertexArrays(1, &vao_);
  gl_.GenBuffers(1, &vbo_);
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  gl_.BindVertexArray(0);
  white_ = makeTexture(1, false);
  // Large enough for a portrait's head to keep a crisp rim.
  disc_ = makeTexture(256, true);
}

// Needs the GL context still current. The two programs are freed after this body, when their
// owners are destroyed.
QuadRenderer::~QuadRenderer() {
  const GLuint textures[] = {white_, disc_};
  gl_.DeleteTextures(2, textures);
  gl_.DeleteBuffers(1, &vbo_);
  gl_.DeleteVertexArrays(1, &vao_);
}

// Makes a square white texture, so that the vertex colour alone decides the tint. A disc differs
// only in its alpha; the distance is divided by `middle`, so a disc needs a size above 1.
GLuint QuadRenderer::makeTexture(int size, bool disc) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size) * 4, 255);
  if (disc) {
    const float middle = (static_cast<float>(size) - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // The distance is 0 at the centre and 1 at the rim. At size 256 `middle` is 127.5, and a
        // texel 1 inside the rim gets alpha 0.5, one 2 or more inside gets 1, and the corners get
        // 0.
        const float distance =
            std::hypot(static_cast<float>(x) - middle, static_cast<float>(y) - middle) / middle;
        const float alpha = std::clamp((1.0f - distance) * middle * 0.5f, 0.0f, 1.0f);  // a 2-texel rim
        pixels[static_cast<std::size_t>(y * size + x) * 4 + 3] = static_cast<std::uint8_t>(alpha * 255);
      }
  }
  GLuint texture = 0;
  gl_.GenTextures(1, &texture);
  gl_.BindTexture(GL_TEXTURE_2D, texture);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void QuadRenderer::begin(const Letterbox& letterbox) {
  letterbox_ = letterbox;
  const glm::vec2 origin = letterbox.origin();
  const float scale = letterbox.scale();
  // The viewport is the canvas's place in the window (GL counts rows from the bottom).
  gl_.Viewport(static_cast<GLint>(std::lround(origin.x)),
               static_cast<GLint>(std::lround(static_cast<float>(letterbox.windowHeight()) - origin.y -
                                              Letterbox::kCanvasHeight * scale)),
               static_cast<GLsizei>(std::lround(Letterbox::kCanvasWidth * scale)),
               static_cast<GLsizei>(std::lround(Letterbox::kCanvasHeight * scale)));
  gl_.Disable(GL_DEPTH_TEST);
  // The corners in fill() run clockwise on screen, which GL's default winding counts as a back
  // face.
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl_.UseProgram(textured_->id());
  // A uniform is set on the program in use, so this has to follow UseProgram.
  gl_.Uniform1i(textured_->uniform("image"), 0);
  program_ = textured_->id();
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  // clip_ must agree with the scissor state, or setClip() would take a needed change for a repeat.
  clip_.reset();
  gl_.Disable(GL_SCISSOR_TEST);
}

// Appends two triangles, 48 floats. Empty or fully transparent rectangles are dropped before they
// can break up a batch.
void QuadRenderer::fill(const Rect& rect, const Color& color, GLuint texture, const Rect& uv) {
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  if (texture == 0) texture = white_;
  if (texture != batchTexture_) {
    // The waiting vertices belong to the old texture, so they are drawn before batchTexture_
    // changes.
    flush();
    batchTexture_ = texture;
  }
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
  const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
  const float corners[6][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1},
                               {x0, y0, u0, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
  for (const auto& corner : corners)
    vertices_.insert(vertices_.end(),
                     {corner[0], corner[1], corner[2], corner[3], color.r, color.g, color.b, color.a});
}

void QuadRenderer::segment(glm::vec2 from, glm::vec2 to, float width, const Color& color) {
  const glm::vec2 along = to - from;
  const float length = std::hypot(along.x, along.y);
  // A stroke without length has no direction, and the division below would fail.
  if (length <= 0 || width <= 0 || color.a <= 0) return;
  if (white_ != batchTexture_) {
    flush();
    batchTexture_ = white_;
  }
  // The stroke's direction turned a quarter and scaled to half the width. From (0, 0) to (10, 0)
  // with width 4, `side` is (0, 2), so the stroke covers y -2 to 2 and ends flat at both points.
  const glm::vec2 side = glm::vec2(-along.y, along.x) * (0.5f * width / length);
  const glm::vec2 corners[6] = {from - side, to - side, to + side, from - side, to + side, from + side};
  for (const glm::vec2& corner : corners)
    vertices_.insert(vertices_.end(), {corner.x, corner.y, 0.5f, 0.5f, color.r, color.g, color.b, color.a});
}

// Joins the same batch as plain fills and strokes, so mixing the three costs no extra draw call.
void QuadRenderer::triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const Color& color) {
  if (color.a <= 0) return;
  if (white_ != batchTexture_) {
    flush();
    batchTexture_ = white_;
  }
  for (const glm::vec2& corner : {a, b, c})
    vertices_.insert(vertices_.end(), {corner.x, corner.y, 0.5f, 0.5f, color.r, color.g, color.b, color.a});
}

// Call it after begin(), whose letterbox turns the canvas rectangle into window pixels.
void QuadRenderer::setClip(const std::optional<Rect>& clip) {
  if (clip == clip_) return;
  // The scissor acts at draw time, so what is waiting must be drawn under the old clip.
  flush();
  clip_ = clip;
  if (!clip) {
    gl_.Disable(GL_SCISSOR_TEST);
    return;
  }
  const glm::vec2 topLeft = letterbox_.toWindow({clip->x, clip->y});
  const float scale = letterbox_.scale();
  gl_.Enable(GL_SCISSOR_TEST);
  // GL measures the scissor box from the window's bottom. In a window 1080 high at scale 1, a clip
  // with its top at 140 and height 240 starts at 1080 - 140 - 240 = 700.
  gl_.Scissor(static_cast<GLint>(std::lround(topLeft.x)),
              static_cast<GLint>(std::lround(static_cast<float>(letterbox_.windowHeight()) - topLeft.y -
                                             clip->height * scale)),
              static_cast<GLsizei>(std::lround(clip->width * scale)),
              static_cast<GLsizei>(std::lround(clip->height * scale)));
}

// Without this call the last batch would stay undrawn. clip_ keeps its value here; begin() resets
// it.
void QuadRenderer::end() {
  flush();
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.BindVertexArray(0);
}

void QuadRenderer::flush() {
  if (vertices_.empty()) return;
  // Switches programs only when the batch needs the other one; program_ stays right because
  // begin() sets it afresh.
  if (const GLuint wanted = batchTexture_ == white_ ? plain_->id() : textured_->id(); wanted != program_) {
    gl_.UseProgram(wanted);
    program_ = wanted;
  }
  gl_.BindTexture(GL_TEXTURE_2D, batchTexture_);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
  gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
  // Clearing keeps the vector's capacity, so later batches seldom allocate.
  vertices_.clear();
}

}  // namespace platform::desktop
