#pragma once

#include <string>

#include "platform/backend/desktop/GlApi.h"

namespace platform::desktop {

/// A linked shader program. Sources are written without a version line: the right one for the
/// context (GLSL 3.30 core or 3.00 ES) is put in front, with LINEAR_ON_SCREEN, the qualifier of an
/// output interpolated without perspective where the language has one.
class GlProgram {
 public:
  GlProgram(const GlApi& gl, bool es, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Empty when the program linked, else the compiler's or linker's log.
  const std::string& error() const { return error_; }
  GLuint id() const { return program_; }
  GLint uniform(const char* name) const { return gl_.GetUniformLocation(program_, name); }

 private:
  GLuint compile(GLenum kind, bool es, const char* source);

  const GlApi& gl_;
  GLuint program_ = 0;
  std::string error_;
};

}  // namespace platform::desktop
