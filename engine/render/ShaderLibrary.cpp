/*
 * Keeps one process-wide list of shaders that is searched by exact name. The list is created with
 * its two built-in image passes on the first call to Find or Add. Nothing is compiled here, as a
 * Shader builds itself on first use.
 */
#include "engine/render/ShaderLibrary.h"

#include <vector>

#include "engine/render/PostEffects.h"

namespace Engine::ShaderLibrary {
namespace {

constexpr const char* NEGATIVE = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
out vec4 o_Color;
void main() {
  vec3 c = clamp(texture(u_Source, v_UV).rgb, 0.0, 1.0);
  o_Color = vec4(vec3(1.0) - c, 1.0);
}
)";

constexpr const char* COPY = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
out vec4 o_Color;
void main() { o_Color = vec4(texture(u_Source, v_UV).rgb, 1.0); }
)";

// Held by pointer so that a Shader keeps its address when the vector grows.
std::vector<std::unique_ptr<Shader>>& Shaders() {
  static std::vector<std::unique_ptr<Shader>> shaders = [] {
    std::vector<std::unique_ptr<Shader>> list;
    list.push_back(std::make_unique<Shader>(MakeImageShader("Hidden/Negative", NEGATIVE)));
    list.push_back(std::make_unique<Shader>(MakeImageShader("Hidden/Copy", COPY)));
    return list;
  }();
  return shaders;
}

}  // namespace

Shader* Find(std::string_view name) {
  for (auto& s : Shaders())
    if (s->Name() == name) return s.get();
  return nullptr;
}

// Replacing assigns into the existing object, so pointers from an earlier Find stay valid and see
// the new shader.
Shader& Add(Shader shader) {
  for (auto& s : Shaders())
    if (s->Name() == shader.Name()) {
      *s = std::move(shader);
      return *s;
    }
  Shaders().push_back(std::make_unique<Shader>(std::move(shader)));
  return *Shaders().back();
}

}  // namespace Engine::ShaderLibrary
