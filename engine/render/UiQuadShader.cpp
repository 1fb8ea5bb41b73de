/*
 * Draws single UI rectangles with a caller's fragment shader on top of a shared vertex stage. Draw
 * puts the shader in use, creates the vertex objects on its first successful call, works out pixel
 * coordinates from the corners, sets the uniforms and issues one four-vertex fan. Uniform
 * locations come from a cache that ProgramFor and PropertyLocation fill on demand. The shader has
 * to be in use before the uniforms are set, because glUniform calls act on the current program.
 */
#include "engine/render/UiQuadShader.h"

#include <SDL2/SDL_video.h>
#include <epoxy/gl.h>

#include <cstddef>

#include <glm/geometric.hpp>

#include "engine/render/Material.h"
#include "engine/render/RenderStats.h"

namespace Engine {
namespace {

// Locations 0 to 2 have to match the attribute indices that Draw sets up.
constexpr const char* UI_QUAD_VERTEX = R"(
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec2 a_Pixel;
uniform mat4 u_ViewProjection;
out vec2 v_UV;
out vec2 v_Pixel;
void main() {
  v_UV = a_UV;
  v_Pixel = a_Pixel;
  gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0);
}
)";

// Six floats, interleaved: 24 bytes per vertex, with uv at byte 8 and pixel at byte 16.
struct UiQuadVertex {
  glm::vec2 position;
  glm::vec2 uv;
  glm::vec2 pixel;
};

}  // namespace

Shader MakeUiQuadShader(std::string name, std::string fragmentSource) {
  return Shader(std::move(name), UI_QUAD_VERTEX, std::move(fragmentSource), ShaderKind::UiQuad);
}

UiQuadRenderer::~UiQuadRenderer() {
  // Draw creates both objects together, so testing one covers both.
  if (!m_Vao || !SDL_GL_GetCurrentContext()) return;
  glDeleteVertexArrays(1, &m_Vao);
  glDeleteBuffers(1, &m_Vbo);
}

// The address finds the entry and the handle tells whether it is still current. On a mismatch the
// whole entry is overwritten, which also drops its old property locations. The reference holds
// until a later call adds an entry, since that may move the vector's contents.
UiQuadRenderer::Program& UiQuadRenderer::ProgramFor(Shader& shader) {
  Program* program = nullptr;
  for (Program& p : m_Programs)
    if (p.shader == &shader) program = &p;
  // A shader replaced in the library, or rebuilt on a new device, has new locations.
  if (program && program->handle == shader.Program()) return *program;
  if (!program) program = &m_Programs.emplace_back();
  *program = Program{&shader, shader.Program(), shader.Uniform("u_ViewProjection"), shader.Uniform("u_Color"),
                     shader.Uniform("u_Rect"), {}};
  return *program;
}

int UiQuadRenderer::PropertyLocation(Program& program, int id) {
  for (const auto& [property, location] : program.properties)
    if (property == id) return location;
  // A property the shader does not use gives -1. That is cached too, and glUniform1f ignores it.
  const int location = glGetUniformLocation(program.handle, Material::PropertyName(id).c_str());
  program.properties.emplace_back(id, location);
  return location;
}

bool UiQuadRenderer::Draw(Shader& shader, const Material& material, const glm::mat4& viewProjection,
                          const UiQuad& quad) {
  if (!shader.Use()) return false;
  if (!m_Vao) {
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_Vbo);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    glBufferData(GL_ARRAY_BUFFER, 4 * sizeof(UiQuadVertex), nullptr, GL_STREAM_DRAW);
    const GLsizei stride = sizeof(UiQuadVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiQuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiQuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiQuadVertex, pixel)));
  }
  const glm::vec2 origin(quad.corners[0]);
  // Lengths are measured along the edges, so they stay right for a rotated rect: corners (10, 20)
  // and (13, 24) give a width of 5.
  const float width = glm::length(glm::vec2(quad.corners[1]) - origin);
  const float height = glm::length(glm::vec2(quad.corners[3]) - origin);
  // An origin and a size become two edges: (0.25, 0.5, 0.5, 0.25) gives u 0.25 to 0.75 and v 0.5
  // to 0.75.
  const float u0 = quad.uvRect.x, v0 = quad.uvRect.y, u1 = quad.uvRect.x + quad.uvRect.z, v1 = quad.uvRect.y + quad.uvRect.w;
  // Texture rows run top to bottom, so the bottom corners take the larger v.
  const UiQuadVertex vertices[4] = {{glm::vec2(quad.corners[0]), {u0, v1}, {0, 0}},
                                    {glm::vec2(quad.corners[1]), {u1, v1}, {width, 0}},
                                    {glm::vec2(quad.corners[2]), {u1, v0}, {width, height}},
                                    {glm::vec2(quad.corners[3]), {u0, v0}, {0, height}}};

  Program& program = ProgramFor(shader);
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
  glUniform4f(program.color, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
  glUniform4f(program.rect, origin.x, origin.y, width, height);
  for (const auto& [id, value] : material.Floats()) glUniform1f(PropertyLocation(program, id), value);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The fragment output is premultiplied; GL_SRC_ALPHA here would apply the alpha twice.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(m_Vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(vertices), vertices);
  // The corners run round the edge, so the fan forms triangles 0-1-2 and 0-2-3.
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  glBindVertexArray(0);
  CountDraw(4);
  return true;
}

}  // namespace Engine
