#pragma once

#include <memory>
#include <string>

#include "platform/backend/desktop/GlProgram.h"

namespace platform::desktop {

/// One of the world's shader programs and where its uniforms are. Both light a shape with one sun and
/// fade it into the fog by its distance from the eye; they differ in where the light is worked out.
class WorldProgram {
 public:
  enum class Lighting {
    PerPixel,  ///< curved shapes: the normal turns across a face
    PerFace,   ///< flat-faced shapes: once a corner, the same over the face, far cheaper to fill
  };
  WorldProgram(const GlApi& gl, bool es, Lighting lighting);

  const std::string& error() const { return program_->error(); }
  GLuint id() const { return program_->id(); }

  GLint viewProjection = -1, model = -1, normalMatrix = -1, color = -1, emissive = -1, alpha = -1;
  GLint eye = -1, fogColor = -1, fogStart = -1, fogScale = -1, light = -1, nearLayer = -1;

 private:
  std::unique_ptr<GlProgram> program_;
};

}  // namespace platform::desktop
