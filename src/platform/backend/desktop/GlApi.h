#pragma once

#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <string>

namespace platform::desktop {

// The calls the renderer makes: the OpenGL ES 3.0 subset, which a GL 3.3 core context also offers.
// One call a line; the formatter would pack the list into a staircase.
// clang-format off
#define SQUADFIRE_GL_CALLS(X)                         \
  X(ActiveTexture, ACTIVETEXTURE)                     \
  X(AttachShader, ATTACHSHADER)                       \
  X(BindBuffer, BINDBUFFER)                           \
  X(BindTexture, BINDTEXTURE)                         \
  X(BindVertexArray, BINDVERTEXARRAY)                 \
  X(BlendFunc, BLENDFUNC)                             \
  X(BufferData, BUFFERDATA)                           \
  X(BufferSubData, BUFFERSUBDATA)                     \
  X(Clear, CLEAR)                                     \
  X(ClearColor, CLEARCOLOR)                           \
  X(CompileShader, COMPILESHADER)                     \
  X(CreateProgram, CREATEPROGRAM)                     \
  X(CreateShader, CREATESHADER)                       \
  X(CullFace, CULLFACE)                               \
  X(DeleteBuffers, DELETEBUFFERS)                     \
  X(DeleteProgram, DELETEPROGRAM)                     \
  X(DeleteShader, DELETESHADER)                       \
  X(DeleteTextures, DELETETEXTURES)                   \
  X(DeleteVertexArrays, DELETEVERTEXARRAYS)           \
  X(DepthMask, DEPTHMASK)                             \
  X(Disable, DISABLE)                                 \
  X(DrawArrays, DRAWARRAYS)                           \
  X(DrawElements, DRAWELEMENTS)                       \
  X(Enable, ENABLE)                                   \
  X(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY) \
  X(Finish, FINISH)                                   \
  X(FrontFace, FRONTFACE)                             \
  X(GenBuffers, GENBUFFERS)                           \
  X(GenTextures, GENTEXTURES)                         \
  X(GenVertexArrays, GENVERTEXARRAYS)                 \
  X(GetError, GETERROR)                               \
  X(GetProgramInfoLog, GETPROGRAMINFOLOG)             \
  X(GetProgramiv, GETPROGRAMIV)                       \
  X(GetShaderInfoLog, GETSHADERINFOLOG)               \
  X(GetShaderiv, GETSHADERIV)                         \
  X(GetString, GETSTRING)                             \
  X(GetUniformLocation, GETUNIFORMLOCATION)           \
  X(LinkProgram, LINKPROGRAM)                         \
  X(PixelStorei, PIXELSTOREI)                         \
  X(ReadPixels, READPIXELS)                           \
  X(Scissor, SCISSOR)                                 \
  X(ShaderSource, SHADERSOURCE)                       \
  X(TexImage2D, TEXIMAGE2D)                           \
  X(TexParameteri, TEXPARAMETERI)                     \
  X(Uniform1i, UNIFORM1I)                             \
  X(Uniform3fv, UNIFORM3FV)                           \
  X(Uniform4fv, UNIFORM4FV)                           \
  X(Uniform1f, UNIFORM1F)                             \
  X(UniformMatrix3fv, UNIFORMMATRIX3FV)               \
  X(UniformMatrix4fv, UNIFORMMATRIX4FV)               \
  X(UseProgram, USEPROGRAM)                           \
  X(VertexAttribPointer, VERTEXATTRIBPOINTER)         \
  X(Viewport, VIEWPORT)

// The off-screen target of a 3D view drawn below the window's resolution (ScaledWorld).
#define SQUADFIRE_GL_FRAMEBUFFER_CALLS(X)             \
  X(GenFramebuffers, GENFRAMEBUFFERS)                 \
  X(DeleteFramebuffers, DELETEFRAMEBUFFERS)           \
  X(BindFramebuffer, BINDFRAMEBUFFER)                 \
  X(FramebufferRenderbuffer, FRAMEBUFFERRENDERBUFFER) \
  X(CheckFramebufferStatus, CHECKFRAMEBUFFERSTATUS)   \
  X(BlitFramebuffer, BLITFRAMEBUFFER)                 \
  X(GenRenderbuffers, GENRENDERBUFFERS)               \
  X(DeleteRenderbuffers, DELETERENDERBUFFERS)         \
  X(BindRenderbuffer, BINDRENDERBUFFER)               \
  X(RenderbufferStorage, RENDERBUFFERSTORAGE)
// clang-format on

/// The GL entry points, looked up through the window library once a context is current, so the
/// build links no GL library and the same code runs on a desktop GL 3.3 core or a GLES 3 context.
struct GlApi {
#define SQUADFIRE_GL_MEMBER(name, upper) PFNGL##upper##PROC name = nullptr;
  SQUADFIRE_GL_CALLS(SQUADFIRE_GL_MEMBER)
  SQUADFIRE_GL_FRAMEBUFFER_CALLS(SQUADFIRE_GL_MEMBER)
#undef SQUADFIRE_GL_MEMBER

  /// Empty on success, else the first entry point the context lacks.
  std::string load();
};

}  // namespace platform::desktop
