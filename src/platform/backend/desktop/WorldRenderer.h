#pragma once

#include <glm/mat4x4.hpp>
#include <map>
#include <memory>
#include <vector>

#include "platform/backend/desktop/GlProgram.h"
#include "platform/backend/desktop/Letterbox.h"
#include "platform/backend/desktop/MeshSet.h"
#include "platform/backend/desktop/SceneLooks.h"
#include "platform/backend/desktop/WorldView.h"

namespace platform {
class Engine;
}

namespace platform::desktop {

/// Draws the kit's world from the player's camera into the canvas's part of the window: solids as lit
/// boxes, agents as capsules with a head in their faction's colour, pickups, flags, doors and goals,
/// grenades and missiles in flight, blasts and muzzle flashes, in the scene's fog under its sky.
class WorldRenderer {
 public:
  WorldRenderer(const GlApi& gl, bool es);
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  const std::string& error() const { return program_->error(); }
  /// Clears the window (the bars black, the canvas the sky) and draws the world when there is a view.
  void draw(Engine& engine, const Letterbox& letterbox, const SceneLook& look,
            const std::optional<WorldView>& view);

 private:
  void noteBlasts(Engine& engine, float now);

  struct Flash {
    glm::vec3 point;
    float until;  ///< real time, s
    float radius;
  };

  void drawShape(MeshSet::Shape shape, const glm::mat4& model, glm::vec3 color, float emissive = 0,
                 float alpha = 1);
  void drawBox(glm::vec3 min, glm::vec3 max, glm::vec3 color, float emissive = 0, float alpha = 1);
  void drawSolids(Engine& engine, const SceneLook& look, glm::vec3 eye);
  void drawAgents(Engine& engine, const SceneLook& look, const WorldView& view, float now);
  void drawAgent(glm::vec3 feet, float radius, float height, float headRadius, glm::vec3 color, bool alive);
  void drawPickups(Engine& engine, float now);
  void drawMarkers(Engine& engine, const SceneLook& look);
  void drawProjectiles(Engine& engine, float now);
  void drawFlashes(float now);

  const GlApi& gl_;
  std::unique_ptr<GlProgram> program_;
  MeshSet meshes_;
  GLint viewProjection_ = -1, model_ = -1, normalMatrix_ = -1, color_ = -1, emissive_ = -1, alpha_ = -1;
  GLint eye_ = -1, fogColor_ = -1, fogStart_ = -1, fogEnd_ = -1, light_ = -1;
  struct Blast {
    std::uint64_t projectile;
    glm::vec3 point;
    float radius;
    float start;  ///< real time, s
  };
  std::vector<Blast> blasts_;
  std::map<const void*, int> shotsSeen_;  ///< per NPC, the shots counted last frame
  std::vector<Flash> flashes_;
  struct SolidDraw {
    glm::vec3 min, max, color;
    float distance2;  ///< from the eye to the box's nearest point, squared
  };
  std::vector<SolidDraw> solids_;  ///< this frame's, kept to spare an allocation a frame
};

}  // namespace platform::desktop
