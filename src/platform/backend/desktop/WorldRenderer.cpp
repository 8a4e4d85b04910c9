/*
 * Draws one frame of the world with OpenGL: it clears the window, gives both programs the frame's
 * uniforms, draws the opaque things and then the see-through ones with blending on and depth
 * writes off. The shapes here go through drawShape, which picks the program and uses current_ to
 * know which one is bound. Blasts, smoke and flashes are kept in lists from frame to frame;
 * noteBlasts and drawProjectiles add to them before drawFlashes shows them, so that new ones
 * appear in the same frame. Ages are measured in unscaled engine time.
 */
#include "platform/backend/desktop/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitBoxSolid.h"
#include "platform/kit/KitHealthPickup.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitTrigger.h"
#include "platform/kit/KitWeaponPickup.h"
#include "platform/kit/ShooterKit.h"
#include "platform/time/Time.h"
#include "platform/touch/TouchControls.h"

namespace platform::desktop {

namespace {

using Shape = MeshSet::Shape;

constexpr float kBlastSeconds = 0.45f;
constexpr glm::vec3 kBlast{1.0f, 0.55f, 0.15f};
constexpr glm::vec3 kSmoke{0.36f, 0.35f, 0.34f};
constexpr glm::vec3 kSpark{1.0f, 0.85f, 0.35f};
constexpr float kTrailSeconds = 0.9f;
constexpr int kSparks = 12;

// The scale applies first, about the shape's own origin, and the move after it, so the size never
// shifts the position.
glm::mat4 placed(glm::vec3 at, glm::vec3 size) {
  return glm::scale(glm::translate(glm::mat4(1.0f), at), size);
}

}  // namespace

WorldRenderer::WorldRenderer(const GlApi& gl, bool es)
    : gl_(gl),
      perPixel_(gl, es, WorldProgram::Lighting::PerPixel),
      perFace_(gl, es, WorldProgram::Lighting::PerFace),
      meshes_(gl) {}

// The per-pixel program's error hides the other's; the result is empty only when both are.
const std::string& WorldRenderer::error() const {
  return perPixel_.error().empty() ? perFace_.error() : perPixel_.error();
}

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::draw(Engine& engine, const Letterbox& letterbox, const SceneLook& look,
                         const std::optional<WorldView>& view, const FightFeedback& fight) {
  // A clear obeys the scissor test, so it must be off for the black clear to reach the bars.
  gl_.Disable(GL_SCISSOR_TEST);
  const float scale = letterbox.scale();
  const GLint x = static_cast<GLint>(std::lround(letterbox.origin().x));
  // GL counts rows from the bottom of the window and the letterbox from the top. In a window 1000
  // high, a canvas 800 high that starts 100 down gets y = 1000 - 100 - 800 = 100.
  const GLint y = static_cast<GLint>(std::lround(static_cast<float>(letterbox.windowHeight()) -
                                                 letterbox.origin().y - Letterbox::kCanvasHeight * scale));
  const auto width = static_cast<GLsizei>(std::lround(Letterbox::kCanvasWidth * scale));
  const auto height = static_cast<GLsizei>(std::lround(Letterbox::kCanvasHeight * scale));
  const glm::vec3 sky = view ? look.sky : glm::vec3(0.05f, 0.06f, 0.08f);
  // A software rasteriser pays for every pixel a clear writes: with no bars (the window in the canvas's
  // shape) one clear of sky and depth does; bars are cleared black first.
  const bool bars = x > 0 || y > 0 || width < letterbox.windowWidth() || height < letterbox.windowHeight();
  gl_.Viewport(0, 0, letterbox.windowWidth(), letterbox.windowHeight());
  if (bars) {
    gl_.ClearColor(0, 0, 0, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
  }
  gl_.Viewport(x, y, width, height);
  gl_.Enable(GL_SCISSOR_TEST);
  // The viewport does not limit a clear; only the scissor box keeps the sky off the bars.
  gl_.Scissor(x, y, width, height);
  gl_.ClearColor(sky.r, sky.g, sky.b, 1);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl_.Disable(GL_SCISSOR_TEST);
  // Without a view the canvas stays at the dark fallback colour, and this frame's blasts are not
  // noted.
  if (!view) return;

  const float now = static_cast<float>(engine.time().unscaledTime());
  gl_.Enable(GL_DEPTH_TEST);
  // The meshes are closed. The world is left-handed, so a face wound counter-clockwise about its
  // outward normal turns clockwise on the screen when it faces the eye.
  gl_.Enable(GL_CULL_FACE);
  gl_.CullFace(GL_BACK);
  gl_.FrontFace(GL_CW);
  gl_.Disable(GL_BLEND);
  gl_.DepthMask(GL_TRUE);
  const glm::mat4 viewProjection = view->viewProjection(Letterbox::kCanvasWidth / Letterbox::kCanvasHeight);
  const glm::vec3 light = glm::normalize(glm::vec3(0.35f, 0.85f, -0.40f));
  // Uniforms belong to a program, so each needs its own copy. The loop leaves perPixel_ bound,
  // which is what current_ is set to below; change the order and that must change too.
  for (const WorldProgram* program : {&perFace_, &perPixel_}) {
    gl_.UseProgram(program->id());
    gl_.UniformMatrix4fv(program->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl_.Uniform3fv(program->eye, 1, glm::value_ptr(view->eye));
    gl_.Uniform3fv(program->fogColor, 1, glm::value_ptr(look.fog));
    gl_.Uniform1f(program->fogStart, look.fogStart);
    // The floor of 0.001 avoids a division by zero when the fog ends where it starts; the fog then
    // becomes a hard edge.
    gl_.Uniform1f(program->fogScale, 1.0f / std::max(look.fogEnd - look.fogStart, 0.001f));
    gl_.Uniform3fv(program->light, 1, glm::value_ptr(light));
  }
  current_ = &perPixel_;
  nearLayer_ = false;

  // Nearest first, so that the depth test spares the shading of what they hide: the small things
  // near the eye before the solids, and the solids by distance.
  if (!view->thirdPerson) drawHeldWeapon(fight, *view, now);
  drawAgents(engine, look, *view, fight, now);
  drawPickups(engine, now);
  noteBlasts(fight, now);
  drawProjectiles(engine, now);
  drawSolids(engine, look, view->eye);
  // See-through things last, over what stands behind them; seen from inside too (a zone one stands in).
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is still tested, so solids hide see-through shapes, but these do not hide one another
  // whatever order they are drawn in.
  gl_.DepthMask(GL_FALSE);
  drawMarkers(engine, look);
  drawTracers(fight, now);
  drawFlashes(now);
  // The depth clear at the top of the next frame obeys this mask, so it has to be on again by
  // then.
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.BindVertexArray(0);
}

// The model matrix must be invertible for the normals: a size of zero on any axis breaks them.
// Code that binds a program by other means must keep current_ in step, or the uniforms go to the
// wrong program.
void WorldRenderer::drawShape(Shape shape, const glm::mat4& model, glm::vec3 color, float emissive,
                              float alpha) {
  const WorldProgram& program = shape == Shape::Cube ? perFace_ : perPixel_;
  if (&program != current_) {
    gl_.UseProgram(program.id());
    current_ = &program;
  }
  gl_.UniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
  // Boxes are scaled unevenly: their normals need the inverse transpose, worked out once per shape here.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
  gl_.UniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  gl_.Uniform3fv(program.color, 1, glm::value_ptr(color));
  gl_.Uniform1f(program.emissive, emissive);
  gl_.Uniform1f(program.alpha, alpha);
  // When set, the vertex shader squeezes depth from -1..1 into -1..-0.998; a depth of 0, for
  // instance, becomes (0 + 1) * 0.001 - 1 = -0.999.
  gl_.Uniform1f(program.nearLayer, nearLayer_ ? 1.0f : 0.0f);
  meshes_.draw(shape);
}

// Relies on a cube mesh with sides of 1 centred on its origin: corners (0, 0, 0) and (4, 2, 1)
// give a centre of (2, 1, 0.5) and a scale of (4, 2, 1).
void WorldRenderer::drawBox(glm::vec3 min, glm::vec3 max, glm::vec3 color, float emissive, float alpha) {
  drawShape(Shape::Cube, placed((min + max) * 0.5f, max - min), color, emissive, alpha);
}

void WorldRenderer::drawSolids(Engine& engine, const SceneLook& look, glm::vec3 eye) {
  kit::World& world = engine.service<kit::ShooterKit>().world();
  solids_.clear();
  // Counts drawn solids in the order findAll gives them, before the sort, so the shades of 0.92,
  // 1.00 and 1.08 do not swap as the eye moves.
  int index = 0;
  for (const kit::KitBoxSolid* solid : engine.findAll<kit::KitBoxSolid>()) {
    const kit::Aabb* box = world.findSolid(solid->solidId());
    if (!box || !solid->isActiveAndEnabled()) continue;
    const glm::vec3 size = box->max - box->min;
    // Low and wide counts as floor: 10 by 10 and 0.5 high covers 100, over 50, while 5 by 5 covers
    // 25 and is a wall. A colour for the object's tag overrides either.
    glm::vec3 color = size.y < 1.2f && size.x * size.z > 50.0f ? look.floor : look.wall;
    if (const auto tagged = look.tags.find(solid->gameObject().tag()); tagged != look.tags.end())
      color = tagged->second;
    // Neighbouring walls of one colour would melt into one another: each is a shade apart.
    color *= 0.92f + 0.08f * static_cast<float>(index++ % 3);
    // The nearest point, not the centre, so a long wall beside the eye sorts as near. With the eye
    // inside the box the point is the eye itself and the distance 0.
    const glm::vec3 nearest = glm::clamp(eye, box->min, box->max);
    solids_.push_back({box->min, box->max, color, glm::dot(nearest - eye, nearest - eye)});
  }
  std::sort(solids_.begin(), solids_.end(),
            [](const SolidDraw& a, const SolidDraw& b) { return a.distance2 < b.distance2; });
  for (const SolidDraw& solid : solids_) drawBox(solid.min, solid.max, solid.color);
}

void WorldRenderer::drawPickups(Engine& engine, float now) {
  const float spin = now * 1.5f;
  const auto drawPickup = [&](const GameObject& object, glm::vec3 color) {
    // The box bobs between 0.4 and 0.6 above its object. The turn is applied before the move, so
    // it spins about its own upright axis.
    const glm::mat4 model =
        glm::rotate(placed(object.transform().position() + glm::vec3(0, 0.5f + 0.1f * std::sin(now * 2), 0),
                           glm::vec3(1)),
                    spin, glm::vec3(0, 1, 0));
    drawShape(Shape::Cube, glm::scale(model, glm::vec3(0.45f, 0.3f, 0.3f)), color, 0.25f);
  };
  for (const kit::KitHealthPickup* pickup : engine.findAll<kit::KitHealthPickup>())
    if (pickup->isActiveAndEnabled() && !pickup->taken)
      drawPickup(pickup->gameObject(), {0.90f, 0.95f, 0.90f});
  for (const kit::KitWeaponPickup* pickup : engine.findAll<kit::KitWeaponPickup>())
    if (pickup->isActiveAndEnabled() && !pickup->taken)
      drawPickup(pickup->gameObject(), {0.35f, 0.40f, 0.30f});
}

void WorldRenderer::drawMarkers(Engine& engine, const SceneLook& look) {
  kit::World& world = engine.service<kit::ShooterKit>().world();
  for (const kit::KitTrigger* trigger : engine.findAll<kit::KitTrigger>()) {
    const auto marker = look.markers.find(trigger->gameObject().tag());
    const kit::Trigger* volume = world.findTrigger(trigger->triggerId());
    if (marker == look.markers.end() || !volume || !trigger->isActiveAndEnabled()) continue;
    const kit::Aabb box = volume->bounds();
    if (marker->first == "Flag") {
      // A pole with its cloth, standing in the middle of the zone.
      const glm::vec3 base{(box.min.x + box.max.x) * 0.5f, box.min.y, (box.min.z + box.max.z) * 0.5f};
      drawBox(base - glm::vec3(0.04f, 0, 0.04f), base + glm::vec3(0.04f, 2.6f, 0.04f), {0.85f, 0.85f, 0.85f},
              0, 1);
      drawBox(base + glm::vec3(0.04f, 1.9f, -0.02f), base + glm::vec3(0.9f, 2.5f, 0.02f), marker->second,
              0.4f, 1);
    }
    drawBox(box.min, box.max, marker->second, 0.5f, 0.22f);
  }
}

void WorldRenderer::noteBlasts(const FightFeedback& fight, float now) {
  for (const kit::ExplosionEvent& blast : fight.newBlasts())
    blasts_.push_back({blast.point, blast.radius, now});
  // Four times kBlastSeconds, 1.8 s, is how long the smoke in drawFlashes lasts, where the age is
  // divided by the same 4; change both together.
  std::erase_if(blasts_, [&](const Blast& b) { return now - b.start > kBlastSeconds * 4; });
}

void WorldRenderer::drawProjectiles(Engine& engine, float now) {
  engine.service<kit::ShooterKit>().world().forEachProjectile([&](const kit::Projectile& p) {
    if (p.kind == kit::Projectile::Kind::Grenade) {
      drawShape(Shape::Sphere, placed(p.position, glm::vec3(std::max(p.radius, 0.09f))),
                {0.20f, 0.30f, 0.16f});
      return;
    }
    // A body along its flight with a burning tail.
    const float speed = glm::length(p.velocity);
    // A missile that hardly moves has no direction to normalise, so +z stands in and nothing is
    // divided by zero.
    const glm::vec3 along = speed > 1e-3f ? p.velocity / speed : glm::vec3(0, 0, 1);
    glm::vec3 side = glm::cross(glm::vec3(0, 1, 0), along);
    // In vertical flight the cross product vanishes, and the x axis serves as the side.
    side = glm::length(side) > 1e-4f ? glm::normalize(side) : glm::vec3(1, 0, 0);
    glm::mat4 frame(1.0f);
    frame[0] = glm::vec4(side, 0);
    frame[1] = glm::vec4(glm::cross(along, side), 0);
    // The flight direction becomes the local z axis, so the 0.6 side of the body lies along it.
    // The tail is then set 0.36 back, just behind the body's end at 0.3.
    frame[2] = glm::vec4(along, 0);
    frame[3] = glm::vec4(p.position, 1);
    drawShape(Shape::Cube, glm::scale(frame, glm::vec3(0.12f, 0.12f, 0.6f)), {0.35f, 0.38f, 0.30f});
    drawShape(Shape::Sphere, placed(p.position - along * 0.36f, glm::vec3(0.11f)), {1.0f, 0.6f, 0.2f}, 1.0f);
    // Every few frames a puff of smoke stays behind: the missile's trail.
    if (engine.time().frameCount() % 3 == 0) smoke_.push_back({p.position - along * 0.5f, now, 0.2f});
  });
}

void WorldRenderer::drawFlashes(float now) {
  for (const Blast& blast : blasts_) {
    // Age 1 ends the fireball and age 4 the smoke. At 0.9 s the age is 2 and smokeAge 0.5: the
    // smoke has an alpha of 0.55 * 0.5 = 0.275 and the fireball and sparks are skipped.
    const float age = (now - blast.start) / kBlastSeconds;
    // Smoke rises from it and thins out long after the fireball.
    const float smokeAge = age / 4;
    if (smokeAge < 1)
      drawShape(Shape::Sphere,
                placed(blast.point + glm::vec3(0, 1.5f * smokeAge, 0),
                       glm::vec3(blast.radius * (0.35f + 0.4f * smokeAge))),
                kSmoke, 0.1f, 0.55f * (1 - smokeAge));
    if (age > 1) continue;
    drawShape(Shape::Sphere, placed(blast.point, glm::vec3(blast.radius * (0.3f + 0.7f * age))), kBlast, 1.0f,
              0.75f * (1 - age));
    // Sparks thrown out on fixed bearings, falling as they go.
    for (int i = 0; i < kSparks; ++i) {
      const float bearing = 2.399963f * static_cast<float>(i);  // the golden angle spreads them evenly
      // The three rises are 0.3, 0.6 and 0.9, taken in turn.
      const float rise = 0.3f + 0.6f * static_cast<float>(i % 3) / 2;
      const glm::vec3 way{std::cos(bearing), rise, std::sin(bearing)};
      // For a radius of 4, a spark of rise 0.9 ends 3.6 out and 3.6 * 0.9 - 2 = 1.24 up.
      const glm::vec3 at =
          blast.point + way * (blast.radius * 0.9f * age) - glm::vec3(0, 2.0f * age * age, 0);
      drawShape(Shape::Cube, placed(at, glm::vec3(0.07f)), kSpark, 1.0f, 1 - age);
    }
  }
  for (const Puff& puff : smoke_) {
    const float age = (now - puff.start) / kTrailSeconds;
    if (age < 1)
      drawShape(Shape::Sphere,
                placed(puff.point + glm::vec3(0, 0.3f * age, 0), glm::vec3(puff.size * (1 + 1.5f * age))),
                kSmoke, 0.1f, 0.45f * (1 - age));
  }
  std::erase_if(smoke_, [&](const Puff& puff) { return now - puff.start > kTrailSeconds; });
  // Drawn before the expired ones are dropped, so a flash shows at least once even when a frame
  // takes longer than the flash lasts.
  for (const Flash& flash : flashes_)
    drawShape(Shape::Sphere, placed(flash.point, glm::vec3(flash.radius)), kFlash, 1.0f, 0.9f);
  std::erase_if(flashes_, [&](const Flash& flash) { return flash.until <= now; });
}

}  // namespace platform::desktop
