#pragma once
// UI-quad shaders: a fragment stage of a game's own that draws one UI image (a stretched
// joystick, say) in place of the shape renderer. The vertex stage is shared; the fragment
// stage is given
//   in vec2 v_UV;            the image's texture coordinates (origin at the top left, v down)
//   in vec2 v_Pixel;         the point within the rect: pixels from its bottom-left corner,
//                            along the rect's own (possibly rotated) axes
//   uniform vec4 u_Color;    the image's colour with its canvas groups' alpha, straight alpha
//   uniform vec4 u_Rect;     the rect in screen pixels: bottom-left corner, then width, height
//   uniform float <name>;    each float of the image's material, under the property's name
// and writes `o_Color`, premultiplied. The quad covers the rect exactly, so the shape must
// fade out inside it.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"

namespace Engine {

class Material;

Shader MakeUiQuadShader(std::string name, std::string fragmentSource);

// One image's quad: corners in the batch's units (screen pixels for the UI), bottom left,
// bottom right, top right, top left; the texture rectangle (x, y, width, height).
struct UiQuad {
  glm::vec3 corners[4];
  glm::vec4 uvRect{0, 0, 1, 1};
  Color color = Color::white;
};

// Draws quads with UI-quad shaders. Uniform locations are looked up once per program and
// property, so a frame sets them without names or allocations.
class UiQuadRenderer {
 public:
  UiQuadRenderer() = default;
  ~UiQuadRenderer();
  UiQuadRenderer(const UiQuadRenderer&) = delete;
  UiQuadRenderer& operator=(const UiQuadRenderer&) = delete;

  // False (nothing drawn) when the shader cannot be used; its failure is logged by Shader.
  bool Draw(Shader& shader, const Material& material, const glm::mat4& viewProjection, const UiQuad& quad);

 private:
  struct Program {
    const Shader* shader = nullptr;
    unsigned handle = 0;
    int viewProjection = -1;
    int color = -1;
    int rect = -1;
    std::vector<std::pair<int, int>> properties;  // material property id, uniform location
  };
  Program& ProgramFor(Shader& shader);
  static int PropertyLocation(Program& program, int id);

  std::vector<Program> m_Programs;
  unsigned m_Vao = 0;
  unsigned m_Vbo = 0;
};

}  // namespace Engine
