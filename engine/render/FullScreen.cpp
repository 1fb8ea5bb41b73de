/*
 * Draws full-screen passes without a vertex buffer: the vertex stage works from the vertex number
 * alone.
 */
#include "engine/render/FullScreen.h"

#include <epoxy/gl.h>

#include "engine/render/RenderStats.h"

namespace Engine {
namespace {

// Vertices 0, 1 and 2 give p = (0,0), (2,0), (0,2), so the corners reach from -1 to 3 and overlap
// the viewport.
constexpr const char* FULL_SCREEN_VERTEX = R"(
out vec2 v_UV;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_UV = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace

Shader MakeImageShader(std::string name, std::string fragmentSource) {
  return Shader(std::move(name), FULL_SCREEN_VERTEX, std::move(fragmentSource));
}

void DrawFullScreen(unsigned vertexArray) {
  glBindVertexArray(vertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  CountDraw(3);
}

void BindTexture(int unit, unsigned texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace Engine
