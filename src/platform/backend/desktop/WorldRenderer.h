#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/desktop/FightFeedback.h"
#include "platform/backend/desktop/Letterbox.h"
#include "platform/backend/desktop/MeshSet.h"
#include "platform/backend/desktop/SceneLooks.h"
#include "platform/backend/desktop/WorldProgram.h"
#include "platform/backend/desktop/WorldView.h"

namespace platform {
class Engine;
}
namespace platform::kit {
struct Agent;
}

namespace platform::desktop {

/// Draws the kit's world from the player's camera into the canvas's part of the window: solids as lit
/// boxes, agents as soldiers in their faction's colour, pickups, flags, doors and goals, grenades and
/// missiles in flight, blasts, tracers, impacts and muzzle flashes, in the scene's fog under its sky;
/// in first person the weapon in the player's hand over it all.
class WorldRenderer {
 public:
  WorldRenderer(const GlApi& gl, bool es);
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  const std::string& error() const;
  /// Clears the window (the bars black, the canvas the sky) and draws the world when there is a view.
  void draw(Engine& engine, const Letterbox& letterbox, const SceneLook& look,
            const std::optional<WorldView>& view, const FightFeedback& fight);

 private:
  void noteBlasts(const FightFeedback& fight, float now);

  // A muzzle flash, the player's and the soldiers' alike (drawn in both of this class's source files).
  static constexpr float kFlashSeconds = 0.06f;
  static constexpr glm::vec3 kFlash{1.0f, 0.86f, 0.40f};
  struct Flash {
    glm::vec3 point;
    float until;  ///< real time, s
    float radius;
  };

  void drawShape(MeshSet::Shape shape, const glm::mat4& model, glm::vec3 color, float emissive = 0,
                 float alpha = 1);
  void drawBox(glm::vec3 min, glm::vec3 max, glm::vec3 color, float emissive = 0, float alpha = 1);
  void drawSolids(Engine& engine, const SceneLook& look, glm::vec3 eye);
  /// How a soldier stands this frame.
  struct Pose {
    glm::vec3 color;
    float yaw = 0;       ///< degrees, 0 along +z
    float walk = 0;      ///< 0 standing to 1 at a run
    float aim = 0;       ///< 0 weapon lowered to 1 shouldered
    float flinch = 0;    ///< 0 to 1, just hit
    float fall = 0;      ///< 0 standing to 1 lying (dead)
    bool enemy = false;  ///< a helmet; team-mates wear a cap and a pack
    kit::WeaponKind weapon = kit::WeaponKind::Rifle;
  };

  void drawAgents(Engine& engine, const SceneLook& look, const WorldView& view, const FightFeedback& fight,
                  float now);
  void drawFigure(const kit::Agent& agent, const Pose& pose, float now);
  void drawLimb(const glm::mat4& body, glm::vec3 from, glm::vec3 to, float thickness, glm::vec3 color);
  void drawWeapon(kit::WeaponKind kind, const glm::mat4& hand, float emissive = 0);
  void drawHeldWeapon(const FightFeedback& fight, const WorldView& view, float now);
  void drawTracers(const FightFeedback& fight, float now);
  void drawPickups(Engine& engine, float now);
  void drawMarkers(Engine& engine, const SceneLook& look);
  void drawProjectiles(Engine& engine, float now);
  void drawFlashes(float now);

  const GlApi& gl_;
  WorldProgram perPixel_;
  WorldProgram perFace_;  ///< for cubes, most of the picture
  const WorldProgram* current_ = nullptr;
  bool nearLayer_ = false;  ///< the weapon in hand being drawn
  MeshSet meshes_;
  struct Blast {
    glm::vec3 point;
    float radius;
    float start;  ///< real time, s
  };
  std::vector<Blast> blasts_;
  struct Puff {
    glm::vec3 point;
    float start;  ///< real time, s
    float size;
  };
  std::vector<Puff> smoke_;  ///< behind grenades and missiles in flight
  std::vector<Flash> flashes_;
  struct SolidDraw {
    glm::vec3 min, max, color;
    float distance2;  ///< from the eye to the box's nearest point, squared
  };
  std::vector<SolidDraw> solids_;  ///< this frame's, kept to spare an allocation a frame
};

}  // namespace platform::desktop
