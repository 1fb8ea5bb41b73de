/*
 * Turns vertex and fragment sources into a linked GL program the first time it is needed and keeps
 * the result for the context it was built in. Use and Uniform both go through IsSupported, which
 * runs Build at most once per context; Build compiles each stage with Compile and takes failure
 * messages from InfoLog. The serial from CurrentContext ties a program to its device, and both
 * IsSupported and Release check it before they trust or delete the GL id.
 */
#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"

namespace Engine {
namespace {

// The length GL reports counts the terminating NUL, so 0 and 1 both mean an empty log. A log of
// "bad\n" reports 5: the buffer drops to 4 characters, then the trailing newline goes, leaving
// "bad".
std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(length > 1 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 1) {
    if (program) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    log.resize(log.size() - 1);  // the terminating NUL
  }
  while (!log.empty() && (log.back() == '\n' || log.back() == ' ')) log.pop_back();
  return log.empty() ? std::string("no message") : log;
}

// Returns 0 on failure with the shader object already deleted; `error` is written only then. The
// header has to come first in the text because GLSL ES accepts #version only at the very start.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const std::string full = std::string(Shader::VERSION_HEADER) + source;
  const char* text = full.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// 0 stands for no current device, which IsSupported relies on to put off building.
uint64_t CurrentContext() {
  const GraphicsDevice* device = GraphicsDevice::Current();
  return device ? device->Serial() : 0;
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource, ShaderKind kind)
    : m_Name(std::move(name)),
      m_VertexSource(std::move(vertexSource)),
      m_FragmentSource(std::move(fragmentSource)),
      m_Kind(kind) {}

Shader::~Shader() { Release(); }

// The member initialisers have run by now, so the assignment's Release finds program 0 and deletes
// nothing.
Shader::Shader(Shader&& other) noexcept { *this = std::move(other); }

Shader& Shader::operator=(Shader&& other) noexcept {
  if (this != &other) {
    Release();
    // The old program had to be released above, while m_Program and m_Context still described it.
    m_Name = std::move(other.m_Name);
    m_VertexSource = std::move(other.m_VertexSource);
    m_FragmentSource = std::move(other.m_FragmentSource);
    m_Error = std::move(other.m_Error);
    m_Kind = other.m_Kind;
    // Zeroing the source's id leaves one owner; otherwise its destructor would delete the program
    // that was just handed over.
    m_Program = std::exchange(other.m_Program, 0);
    m_Tried = std::exchange(other.m_Tried, false);
    m_Context = other.m_Context;
  }
  return *this;
}

void Shader::Release() {
  // A shader outliving its context must not call GL; the device deletes programs with it.
  if (m_Program && m_Context == CurrentContext()) glDeleteProgram(m_Program);
  m_Program = 0;
}

bool Shader::Build() {
  // Set before compiling, so a failed shader is not compiled and logged again on every call in the
  // same context.
  m_Tried = true;
  m_Context = CurrentContext();
  std::string error;
  const GLuint vs = Compile(GL_VERTEX_SHADER, m_VertexSource, error);
  if (!vs) {
    m_Error = error;
    Log::Error("Render", "shader \"{}\" failed to compile (vertex stage): {}", m_Name, m_Error);
    return false;
  }
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, m_FragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    m_Error = error;
    Log::Error("Render", "shader \"{}\" failed to compile (fragment stage): {}", m_Name, m_Error);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // A deleted shader that is still attached lives on until its program is deleted, so the stages
  // can be let go here whether or not the link succeeded.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    m_Error = InfoLog(program, true);
    glDeleteProgram(program);
    Log::Error("Render", "shader \"{}\" failed to link: {}", m_Name, m_Error);
    return false;
  }
  m_Error.clear();
  m_Program = program;
  return true;
}

bool Shader::IsSupported() {
  // Without a context there is nothing to compile yet; try again once there is one. A
  // program belongs to the context it was built in: a new device builds it afresh.
  const uint64_t context = CurrentContext();
  if (!context) return false;
  if (m_Tried && m_Context != context) {
    // The id is dropped without glDeleteProgram, since in the new context the same number could
    // name another program. A shader that failed before gets a fresh attempt as well.
    m_Program = 0;
    m_Tried = false;
  }
  if (!m_Tried) Build();
  return m_Program != 0;
}

bool Shader::Use() {
  if (!IsSupported()) return false;
  glUseProgram(m_Program);
  return true;
}

// May build the program on the way. Locations belong to one linked program, so any that a caller
// stores must be looked up again after a rebuild.
int Shader::Uniform(const char* name) { return IsSupported() ? glGetUniformLocation(m_Program, name) : -1; }

}  // namespace Engine
