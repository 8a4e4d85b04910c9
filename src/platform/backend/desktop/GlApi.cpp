/*
 * Turns each listed GL call into a lookup and a test, so loading stops at the first missing name
 * and leaves later pointers unset.
 */
#include "platform/backend/desktop/GlApi.h"

#include <SDL2/SDL_video.h>

namespace platform::desktop {

std::string GlApi::load() {
#define SQUADFIRE_GL_LOAD(name, upper)                                            \
  name = reinterpret_cast<PFNGL##upper##PROC>(SDL_GL_GetProcAddress("gl" #name)); \
  if (!name) return "gl" #name;
  SQUADFIRE_GL_CALLS(SQUADFIRE_GL_LOAD)
  SQUADFIRE_GL_FRAMEBUFFER_CALLS(SQUADFIRE_GL_LOAD)
#undef SQUADFIRE_GL_LOAD
  return {};
}

}  // namespace platform::desktop
