/*
 * Assembles the GLSL for the world's shapes from shared pieces of source, compiles one of two
 * programs and looks up where its uniforms are. One piece places the shape and packs eye, fog and
 * alpha into outputs, one works out the light and one blends in the fog. The two programs differ
 * only in whether the light is worked out at the corners or for each pixel. The pieces are joined
 * as text, so an output of a vertex shader must keep the same name, type and flatness as the input
 * that reads it.
 */
#include "platform/backend/desktop/WorldProgram.h"

namespace platform::desktop {

namespace {

// The fragment shaders read no uniforms: the software rasteriser fetches a uniform for every block
// of pixels, lane by lane, where a flat output is read once. The vertex shader passes them on.
const std::string kPlace = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 viewProjection;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform float nearLayer;
uniform vec3 color;
uniform float emissive;
uniform float alpha;
uniform vec3 light;
uniform vec3 eye;
uniform vec3 fogColor;
uniform float fogStart;
uniform float fogScale;  // 1 / the fog's depth, m: a product where a quotient would cost a division a pixel
out vec3 vWorld;
flat out vec3 vEye;
flat out vec4 vFog;       // its colour, and how much of it shows (none on what glows)
flat out vec3 vFogRange;  // start, scale, and the shape's alpha
vec4 place() {
  vec4 world = model * vec4(position, 1.0);
  vWorld = world.xyz;
  vEye = eye;
  vFog = vec4(fogColor, 1.0 - emissive);
  vFogRange = vec3(fogStart, fogScale, alpha);
  vec4 at = viewProjection * world;
  // The weapon in hand keeps its shape but takes the nearest sliver of depth: no wall cuts into it.
  if (nearLayer > 0.5) at.z = (at.z + at.w) * 0.001 - at.w;
  return at;
}
)";

// A face turned from the sun keeps 0.38 of its colour and one square to it gets all of it: at
// diffuse 0.5 the factor is 0.38 + 0.31 = 0.69. An emissive of 1 ignores the sun.
const std::string kLight = R"(
vec3 lit(vec3 normal, vec3 color, vec3 light, float emissive) {
  float diffuse = max(dot(normalize(normal), light), 0.0);
  return color * mix(0.38 + 0.62 * diffuse, 1.0, emissive);
}
)";

const std::string kFog = R"(
in vec3 vWorld;
flat in vec3 vEye;
flat in vec4 vFog;
flat in vec3 vFogRange;
out vec4 outColor;
vec4 fogged(vec3 lit) {
  float fog = clamp((distance(vWorld, vEye) - vFogRange.x) * vFogRange.y, 0.0, 1.0);
  return vec4(mix(lit, vFog.rgb, fog * vFog.a), vFogRange.z);
}
)";

// The normal goes out at whatever length the matrix gives it; lit() normalises it for each pixel,
// as blending between corners would change its length anyway.
const std::string kPixelVertex = kPlace + R"(
out vec3 vNormal;
flat out vec3 vColor;
flat out vec4 vLight;  // the sun's direction, and the glow
void main() {
  vNormal = normalMatrix * normal;
  vColor = color;
  vLight = vec4(light, emissive);
  gl_Position = place();
}
)";

const std::string kPixelFragment = kLight + kFog + R"(
in vec3 vNormal;
flat in vec3 vColor;
flat in vec4 vLight;
void main() { outColor = fogged(lit(vNormal, vColor, vLight.xyz, vLight.w)); }
)";

// Every corner of a face has the face's normal, so the light of any corner is the face's.
const std::string kFaceVertex = kPlace + kLight + R"(
flat out vec3 vLit;
void main() {
  vLit = lit(normalMatrix * normal, color, light, emissive);
  gl_Position = place();
}
)";

const std::string kFaceFragment = kFog + R"(
flat in vec3 vLit;
void main() { outColor = fogged(vLit); }
)";

}  // namespace

// The names must match the declarations in kPlace letter for letter. Both vertex shaders include
// kPlace and read all its uniforms, so one list of lookups serves either program.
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
