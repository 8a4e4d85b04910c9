/*
 * Draws the icon by measuring, at the centre of each pixel, the signed distance to a few shapes
 * and turning it into coverage. shade() lays plate, ring, strokes and dot over one another in that
 * order, and draw() walks the rows and writes the result as RGBA bytes. Coordinates run from 0 to
 * 1 across the icon, so the shapes keep their proportions at any size.
 */
#include "platform/backend/desktop/AppIcon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::desktop {

namespace {

struct Rgb {
  float r, g, b;
};

/// A straight-alpha pixel being composed.
struct Paint {
  Rgb color{0, 0, 0};
  float alpha = 0;

  // Blends for straight alpha: each colour counts by its share of the resulting alpha, hence the
  // division by out. Nothing laid over nothing would divide by zero, so it returns early.
  void over(const Rgb& top, float coverage) {
    const float out = coverage + alpha * (1 - coverage);
    if (out <= 0) return;
    const auto mix = [&](float a, float b) { return (a * coverage + b * alpha * (1 - coverage)) / out; };
    color = {mix(top.r, color.r), mix(top.g, color.g), mix(top.b, color.b)};
    alpha = out;
  }
};

constexpr float kCentre = 0.5f;

/// Distances in units of the icon's side; negative inside.
float roundedSquare(float x, float y, float half, float radius) {
  // Measured from an inner square shrunk by the radius. With half 0.47 and radius 0.18, the point
  // (0.97, 0.5) gives qx = 0.18 and qy = -0.29, so the distance is 0.18 + 0 - 0.18 = 0, on the
  // edge.
  const float qx = std::abs(x - kCentre) - half + radius;
  const float qy = std::abs(y - kCentre) - half + radius;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float ring(float x, float y, float radius, float halfWidth) {
  return std::abs(std::hypot(x - kCentre, y - kCentre) - radius) - halfWidth;
}

/// The crosshair's four strokes: from `inner` to `outer` out of the centre, along both axes.
float strokes(float x, float y, float inner, float outer, float halfWidth) {
  // Taking the larger and smaller offset folds all four strokes onto one, which is then measured
  // as a plain rectangle.
  const float along = std::max(std::abs(x - kCentre), std::abs(y - kCentre));
  const float across = std::min(std::abs(x - kCentre), std::abs(y - kCentre));
  const float beyond = std::max(inner - along, along - outer);
  return std::hypot(std::max(beyond, 0.0f), std::max(across - halfWidth, 0.0f)) +
         std::min(std::max(beyond, across - halfWidth), 0.0f);
}

Paint shade(float x, float y, float pixel) {
  // The edge is spread over one pixel: distance 0 gives 0.5, half a pixel inside gives 1 and half
  // a pixel outside gives 0.
  const auto coverage = [pixel](float distance) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); };
  Paint paint;
  const float depth = y;  // lighter at the top
  paint.over({0.22f - 0.10f * depth, 0.29f - 0.13f * depth, 0.24f - 0.11f * depth},
             coverage(roundedSquare(x, y, 0.47f, 0.18f)));
  const Rgb amber{1.0f, 0.64f, 0.14f};
  paint.over(amber, coverage(ring(x, y, 0.27f, 0.045f)));
  paint.over(amber, coverage(strokes(x, y, 0.11f, 0.41f, 0.03f)));
  paint.over({0.92f, 0.22f, 0.16f}, coverage(std::hypot(x - kCentre, y - kCentre) - 0.05f));
  return paint;
}

std::uint8_t byte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Picture AppIcon::draw(int size) {
  Picture picture;
  picture.width = picture.height = std::max(size, 1);
  picture.rgba.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
  const float pixel = 1.0f / static_cast<float>(picture.width);
  auto out = picture.rgba.begin();
  for (int row = 0; row < picture.height; ++row)
    for (int column = 0; column < picture.width; ++column) {
      const Paint paint =
          shade((static_cast<float>(column) + 0.5f) * pixel, (static_cast<float>(row) + 0.5f) * pixel, pixel);
      for (const float channel : std::array{paint.color.r, paint.color.g, paint.color.b, paint.alpha})
        *out++ = byte(channel);
    }
  return picture;
}

}  // namespace platform::desktop
