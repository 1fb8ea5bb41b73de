#pragma once
// A linked GLSL ES program with a name. Compilation failures are logged with the name and
// the compiler's message, and leave the shader unusable (IsSupported() false) rather than
// throwing: callers decide whether to disable themselves.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// What a shader's vertex stage is fed, so code that finds a shader by name can tell whether
// it can draw with it.
enum class ShaderKind {
  General,
  UiQuad,  // one UI image's quad (see UiQuadShader.h)
};

class Shader {
 public:
  Shader() = default;
  Shader(std::string name, std::string vertexSource, std::string fragmentSource,
         ShaderKind kind = ShaderKind::General);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  Shader(Shader&& other) noexcept;
  Shader& operator=(Shader&& other) noexcept;

  const std::string& Name() const { return m_Name; }
  ShaderKind Kind() const { return m_Kind; }
  // Compiles on first use (needs a current GL context); false if it failed to compile or link.
  bool IsSupported();
  // The compiler or linker message of the last failure, empty if none.
  const std::string& Error() const { return m_Error; }

  // Binds the program; false (and nothing bound) when it is not supported.
  bool Use();
  // -1 when the uniform does not exist (or was optimised away).
  int Uniform(const char* name);
  unsigned Program() const { return m_Program; }

  // Sources start without a #version line; it is added here so one source serves every target.
  static constexpr std::string_view VERSION_HEADER = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

 private:
  bool Build();
  void Release();

  std::string m_Name;
  std::string m_VertexSource;
  std::string m_FragmentSource;
  std::string m_Error;
  ShaderKind m_Kind = ShaderKind::General;
  unsigned m_Program = 0;
  bool m_Tried = false;
  uint64_t m_Context = 0;  // serial of the device the program was built on
};

}  // namespace Engine
