/*
 * Builds a cube, a sphere and a cylinder on the CPU, uploads each once into its own vertex array
 * and buffers, and draws them by shape. All three share one vertex layout, position then normal,
 * and 16-bit indices. Triangles wind counter-clockwise seen from outside, so new geometry has to
 * keep that order to survive back-face culling. The GL objects live as long as the set, whose
 * destructor needs the context still current.
 */
#include "platform/backend/desktop/MeshSet.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace platform::desktop {

namespace {

constexpr int kSegments = 16;
constexpr int kRings = 10;

struct Builder {
  std::vector<float> vertices;
  std::vector<unsigned short> indices;
  // Returns the new vertex's index: six floats make one vertex, so the first call gives 0. The
  // 16-bit result limits a mesh to 65536 vertices.
  unsigned short add(float x, float y, float z, float nx, float ny, float nz) {
    vertices.insert(vertices.end(), {x, y, z, nx, ny, nz});
    return static_cast<unsigned short>(vertices.size() / 6 - 1);
  }
  // Corners go round the edge in order; the two triangles share the diagonal from a to c and keep
  // the winding of the four.
  void quad(unsigned short a, unsigned short b, unsigned short c, unsigned short d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
};

// Side 1, centred on the origin. Faces share no vertices, as each corner needs a different normal
// per face: 24 vertices in all.
Builder cube() {
  Builder b;
  const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const auto& face : n) {
    // Two axes across the face: its normal's components turned round, and their cross product.
    const float u[3] = {face[1], face[2], face[0]};
    // As v is normal × u, u × v points back along the normal, so the corner order below is
    // counter-clockwise from outside on every face. For (1, 0, 0), u is (0, 0, 1) and v is (0, -1,
    // 0).
    const float v[3] = {face[1] * u[2] - face[2] * u[1], face[2] * u[0] - face[0] * u[2],
                        face[0] * u[1] - face[1] * u[0]};
    unsigned short corner[4];
    const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
      float p[3];
      for (int k = 0; k < 3; ++k) p[k] = 0.5f * (face[k] + signs[i][0] * u[k] + signs[i][1] * v[k]);
      corner[i] = b.add(p[0], p[1], p[2], face[0], face[1], face[2]);
    }
    b.quad(corner[0], corner[1], corner[2], corner[3]);
  }
  return b;
}

// Radius 1 about the origin, so a position serves as its own normal. Rings run from the top pole
// down.
Builder sphere() {
  Builder b;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float theta = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
    // The last segment repeats the first one's position, giving 17 vertices a ring; the index
    // formula below relies on that stride, so ring 1 starts at 17.
    for (int segment = 0; segment <= kSegments; ++segment) {
      const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
      const float x = std::sin(theta) * std::cos(phi), y = std::cos(theta),
                  z = std::sin(theta) * std::sin(phi);
      b.add(x, y, z, x, y, z);
    }
  }
  for (int ring = 0; ring < kRings; ++ring)
    for (int segment = 0; segment < kSegments; ++segment) {
      const auto at = [](int r, int s) { return static_cast<unsigned short>(r * (kSegments + 1) + s); };
      // At each pole two corners fall together, so one of the quad's two triangles has no visible
      // area.
      b.quad(at(ring, segment), at(ring, segment + 1), at(ring + 1, segment + 1), at(ring + 1, segment));
    }
  return b;
}

// Radius 1, standing on y = 0 and reaching y = 1, unlike the cube and sphere, which are centred.
Builder cylinder() {
  Builder b;
  for (int segment = 0; segment <= kSegments; ++segment) {
    const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
    const float x = std::cos(phi), z = std::sin(phi);
    b.add(x, 0, z, x, 0, z);
    b.add(x, 1, z, x, 0, z);
  }
  for (int segment = 0; segment < kSegments; ++segment) {
    // Side vertices come in pairs, bottom then top, so segment 3 starts at 6 and uses 6, 7, 9 and
    // 8.
    const auto s = static_cast<unsigned short>(segment * 2);
    b.quad(s, static_cast<unsigned short>(s + 1), static_cast<unsigned short>(s + 3),
           static_cast<unsigned short>(s + 2));
  }
  // Both ends capped, so that the mesh is closed and back faces can be culled.
  for (const float y : {1.0f, 0.0f}) {
    const float ny = y > 0 ? 1.0f : -1.0f;
    const unsigned short centre = b.add(0, y, 0, 0, ny, 0);
    for (int segment = 0; segment < kSegments; ++segment) {
      const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
      const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(segment + 1) / kSegments;
      // The rim gets vertices of its own because a cap's normal points along y, while the side's
      // points outwards.
      const unsigned short p = b.add(std::cos(a0), y, std::sin(a0), 0, ny, 0);
      const unsigned short q = b.add(std::cos(a1), y, std::sin(a1), 0, ny, 0);
      // Going from p to q is clockwise seen from above, so the top cap swaps them to face up and
      // the bottom cap does not.
      if (y > 0)
        b.indices.insert(b.indices.end(), {centre, q, p});
      else
        b.indices.insert(b.indices.end(), {centre, p, q});
    }
  }
  return b;
}

}  // namespace

MeshSet::MeshSet(const GlApi& gl) : gl_(gl) {
  // draw indexes meshes_ by the value of Shape, so this order must match that enum.
  const Builder shapes[3] = {cube(), sphere(), cylinder()};
  for (int i = 0; i < 3; ++i)
    meshes_[i] = upload(shapes[i].vertices.data(), shapes[i].vertices.size(), shapes[i].indices.data(),
                        shapes[i].indices.size());
}

MeshSet::~MeshSet() {
  for (Mesh& mesh : meshes_) {
    gl_.DeleteBuffers(1, &mesh.vbo);
    gl_.DeleteBuffers(1, &mesh.ebo);
    gl_.DeleteVertexArrays(1, &mesh.vao);
  }
}

MeshSet::Mesh MeshSet::upload(const float* vertices, std::size_t floatCount, const unsigned short* indices,
                              std::size_t indexCount) {
  Mesh mesh;
  mesh.indexCount = static_cast<GLsizei>(indexCount);
  gl_.GenVertexArrays(1, &mesh.vao);
  // Bound before the buffers, since the vertex array records the element buffer binding and the
  // attribute pointers that draw relies on.
  gl_.BindVertexArray(mesh.vao);
  gl_.GenBuffers(1, &mesh.vbo);
  gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(floatCount * sizeof(float)), vertices,
                 GL_STATIC_DRAW);
  gl_.GenBuffers(1, &mesh.ebo);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(unsigned short)),
                 indices, GL_STATIC_DRAW);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  gl_.EnableVertexAttribArray(1);
  // Normals start 12 bytes into each 24-byte vertex.
  gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
  // Unbinding keeps later element buffer bindings from altering this mesh.
  gl_.BindVertexArray(0);
  return mesh;
}

void MeshSet::draw(Shape shape) const {
  const Mesh& mesh = meshes_[static_cast<int>(shape)];
  gl_.BindVertexArray(mesh.vao);
  // With an element buffer bound, the null pointer means offset 0 into it.
  gl_.DrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace platform::desktop
