/*
 * Turns a vertex and a fragment source into one linked GL program. The constructor compiles both
 * stages, then links them; the first failure leaves its log in error_, which decides whether
 * linking is tried at all.
 */
#include "platform/backend/desktop/GlProgram.h"

namespace platform::desktop {

GlProgram::GlProgram(const GlApi& gl, bool es, const char* vertexSource, const char* fragmentSource)
    : gl_(gl) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, es, vertexSource);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, es, fragmentSource);
  // After a failed compile program_ stays 0, so the destructor has no program to delete.
  if (!error_.empty()) return;
  program_ = gl_.CreateProgram();
  gl_.AttachShader(program_, vertex);
  gl_.AttachShader(program_, fragment);
  gl_.LinkProgram(program_);
  // GL only marks an attached shader for deletion here and frees it together with the program.
  gl_.DeleteShader(vertex);
  gl_.DeleteShader(fragment);
  GLint linked = 0;
  gl_.GetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = {};
    gl_.GetProgramInfoLog(program_, sizeof log, nullptr, log);
    error_ = std::string("shader link failed: ") + log;
  }
}

GlProgram::~GlProgram() {
  if (program_) gl_.DeleteProgram(program_);
}

GLuint GlProgram::compile(GLenum kind, bool es, const char* source) {
  // GLSL ES 3.00 has no `noperspective`; where it is used, w is 1 and the default interpolation the same.
  const char* header = es ? "#version 300 es\nprecision mediump float;\n#define LINEAR_ON_SCREEN\n"
                          : "#version 330 core\n#define LINEAR_ON_SCREEN noperspective\n";
  const char* parts[] = {header, source};
  const GLuint shader = gl_.CreateShader(kind);
  gl_.ShaderSource(shader, 2, parts, nullptr);
  gl_.CompileShader(shader);
  GLint compiled = 0;
  gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // The fragment stage is compiled even after a failed vertex stage, but the first log is the one
  // kept.
  if (!compiled && error_.empty()) {
    char log[1024] = {};
    gl_.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    error_ = std::string("shader compile failed: ") + log;
  }
  return shader;
}

}  // namespace platform::desktop
