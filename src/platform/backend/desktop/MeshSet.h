#pragma once

#include "platform/backend/desktop/GlApi.h"

namespace platform::desktop {

/// The few shapes the world is drawn with, each of unit size around the origin: a cube of side 1, a
/// sphere of radius 1, and a cylinder of radius 1 from y 0 to y 1. Vertices carry a position and a
/// normal. Every shape is closed, its triangles turning counter-clockwise about their outward normal
/// (right-hand rule), so back faces can be culled.
class MeshSet {
 public:
  enum class Shape { Cube, Sphere, Cylinder };

  explicit MeshSet(const GlApi& gl);
  ~MeshSet();
  MeshSet(const MeshSet&) = delete;
  MeshSet& operator=(const MeshSet&) = delete;

  void draw(Shape shape) const;

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
  };
  Mesh upload(const float* vertices, std::size_t floatCount, const unsigned short* indices,
              std::size_t indexCount);

  const GlApi& gl_;
  Mesh meshes_[3];
};

}  // namespace platform::desktop
