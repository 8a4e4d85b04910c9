#include "platform/backend/desktop/WorldProgram.h"

namespace platform::desktop {

namespace {

const std::string kPlace = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 viewProjection;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform float nearLayer;
out vec3 vWorld;
vec4 place() {
  vec4 world = model * vec4(position, 1.0);
  vWorld = world.xyz;
  vec4 at = viewProjection * world;
  // The weapon in hand keeps its shape but takes the nearest sliver of depth: no wall cuts into it.
  if (nearLayer > 0.5) at.z = (at.z + at.w) * 0.001 - at.w;
  return at;
}
)";

const std::string kLight = R"(
uniform vec3 color;
uniform float emissive;
uniform vec3 light;
vec3 lit(vec3 normal) {
  float diffuse = max(dot(normalize(normal), light), 0.0);
  return color * mix(0.38 + 0.62 * diffuse, 1.0, emissive);
}
)";

const std::string kFog = R"(
in vec3 vWorld;
uniform float alpha;
uniform vec3 eye;
uniform vec3 fogColor;
uniform float fogStart;
uniform float fogScale;  // 1 / the fog's depth, m: a product where a quotient would cost a division a pixel
out vec4 outColor;
vec4 fogged(vec3 lit, float emissive) {
  vec3 away = vWorld - eye;
  float fog = clamp((length(away) - fogStart) * fogScale, 0.0, 1.0);
  return vec4(mix(lit, fogColor, fog * (1.0 - emissive)), alpha);
}
)";

const std::string kPixelVertex = kPlace + R"(
out vec3 vNormal;
void main() {
  vNormal = normalMatrix * normal;
  gl_Position = place();
}
)";

const std::string kPixelFragment = kLight + kFog + R"(
in vec3 vNormal;
void main() { outColor = fogged(lit(vNormal), emissive); }
)";

// Every corner of a face has the face's normal, so the light of any corner is the face's.
const std::string kFaceVertex = kPlace + kLight + R"(
flat out vec3 vLit;
void main() {
  vLit = lit(normalMatrix * normal);
  gl_Position = place();
}
)";

const std::string kFaceFragment = kFog + R"(
uniform float emissive;
flat in vec3 vLit;
void main() { outColor = fogged(vLit, emissive); }
)";

}  // namespace

WorldProgram::WorldProgram(const GlApi& gl, bool es, Lighting lighting)
    : program_(lighting == Lighting::PerPixel
                   ? std::make_unique<GlProgram>(gl, es, kPixelVertex.c_str(), kPixelFragment.c_str())
                   : std::make_unique<GlProgram>(gl, es, kFaceVertex.c_str(), kFaceFragment.c_str())) {
  viewProjection = program_->uniform("viewProjection");
  model = program_->uniform("model");
  normalMatrix = program_->uniform("normalMatrix");
  color = program_->uniform("color");
  emissive = program_->uniform("emissive");
  alpha = program_->uniform("alpha");
  eye = program_->uniform("eye");
  fogColor = program_->uniform("fogColor");
  fogStart = program_->uniform("fogStart");
  fogScale = program_->uniform("fogScale");
  light = program_->uniform("light");
  nearLayer = program_->uniform("nearLayer");
}

}  // namespace platform::desktop
