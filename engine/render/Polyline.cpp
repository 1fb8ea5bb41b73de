/*
 * Turns a list of points into a ribbon of triangles, with a left and a right vertex at each point.
 * Draw asks VertexCount and IndexCount for the sizes, allocates the mesh from the renderer and
 * lets Build fill it in place. All three must treat loops and short inputs alike, or Build would
 * write a different amount than was allocated.
 */
#include "engine/render/Polyline.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine::Polyline {
namespace {

constexpr float MITER_LIMIT = 2.0f;  // in half widths

glm::vec2 Perpendicular(glm::vec2 d) { return {-d.y, d.x}; }

Color ColorAt(const LineStyle& style, float t) {
  return style.gradient ? style.gradient->Evaluate(t) : Color::Lerp(style.startColor, style.endColor, t);
}

}  // namespace

// A loop needs at least three points, otherwise it counts as open. Its first point is stored
// twice: 4 points give 8 vertices open and 10 looped.
int VertexCount(int points, bool loop) {
  loop = loop && points > 2;
  if (points < 2) return 0;
  return (points + (loop ? 1 : 0)) * 2;
}

// Six indices per segment: 4 points give 18 open and 24 looped, the closing segment included.
int IndexCount(int points, bool loop) {
  loop = loop && points > 2;
  if (points < 2) return 0;
  return (points - 1 + (loop ? 1 : 0)) * 6;
}

void Build(std::span<const glm::vec3> points, const LineStyle& style, const glm::mat4& transform,
           SpriteVertex* vertices, uint32_t* indices) {
  const int n = static_cast<int>(points.size());
  if (n < 2) return;
  const bool loop = style.loop && n > 2;
  const int count = n + (loop ? 1 : 0);  // a loop repeats the first point at the end
  const auto point = [&](int i) { return glm::vec3(transform * glm::vec4(points[i % n], 1.0f)); };

  // Length along the line, for width and colour.
  float total = 0;
  // Measured in x and y after the transform, so depth does not affect width or colour.
  for (int i = 1; i < count; ++i) total += glm::length(glm::vec2(point(i) - point(i - 1)));

  // Direction of the segment leaving point i, skipping repeated points.
  const auto direction = [&](int from, int step) -> glm::vec2 {
    const glm::vec2 origin(point(from));
    for (int j = from + step; j >= 0 && j < count; j += step) {
      const glm::vec2 d = glm::vec2(point(j)) - origin;
      const float len = glm::length(d);
      // Multiplying by step flips the backward search, so both directions point forward along the
      // line and their normals can be summed.
      if (len > 1e-6f) return d / len * static_cast<float>(step);
    }
    return {0, 0};
  };

  glm::vec2 lastNormal(0, 1);
  float travelled = 0;
  uint32_t flags = static_cast<uint32_t>(SpriteShaderKind::Line);
  if (style.blend == BlendMode::Additive) flags |= SpriteFlags::ADDITIVE;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 p = point(i);
    if (i > 0) travelled += glm::length(glm::vec2(p - point(i - 1)));
    const float t = total > 0 ? travelled / total : 0.0f;

    glm::vec2 in = i > 0 ? direction(i, -1) : glm::vec2(0);
    glm::vec2 out = i + 1 < count ? direction(i, 1) : glm::vec2(0);
    // The two copies of the first point each borrow the direction they lack from the other end,
    // which gives them the same join and closes the seam.
    if (loop && i == 0) in = direction(count - 1, -1);
    if (loop && i == count - 1) out = direction(0, 1);
    glm::vec2 normal;
    float scale = 1;
    if (in == glm::vec2(0) && out == glm::vec2(0)) {
      normal = lastNormal;
    } else if (in == glm::vec2(0) || out == glm::vec2(0)) {
      normal = Perpendicular(in == glm::vec2(0) ? out : in);
    } else {
      const glm::vec2 n0 = Perpendicular(in), n1 = Perpendicular(out);
      const glm::vec2 sum = n0 + n1;
      const float len = glm::length(sum);
      if (len < 1e-4f) {
        normal = n0;  // the line doubles back on itself
      } else {
        normal = sum / len;
        // Lengthens the offset so the edges stay parallel through the turn. A right-angle turn has
        // a dot of about 0.707 and a scale of 1.41; at 120 degrees the dot is 0.5 and the limit of
        // 2 is reached, so sharper turns get narrower.
        scale = std::min(1.0f / std::max(glm::dot(normal, n0), 1e-3f), MITER_LIMIT);
      }
    }
    lastNormal = normal;

    const float width = style.widthCurve ? style.widthCurve->Evaluate(t)
                                         : style.startWidth + (style.endWidth - style.startWidth) * t;
    // A negative width collapses to zero rather than swapping the two sides.
    const float halfWidth = 0.5f * std::max(width * style.widthMultiplier, 0.0f);
    const glm::vec2 offset = normal * halfWidth * scale;
    const Color c = ColorAt(style, t);
    const glm::vec4 color(c.r, c.g, c.b, c.a);
    SpriteVertex& left = vertices[i * 2];
    SpriteVertex& right = vertices[i * 2 + 1];
    left.position = glm::vec3(glm::vec2(p) + offset, p.z);
    right.position = glm::vec3(glm::vec2(p) - offset, p.z);
    left.local = {t, 1.0f};
    right.local = {t, -1.0f};
    left.color = right.color = color;
    left.shape = right.shape = glm::vec4(halfWidth, halfWidth, 0, 0);
    left.param = right.param = glm::vec4(0, 0, 0, 1);
    left.flags = right.flags = flags;
  }
  for (int i = 0; i + 1 < count; ++i) {
    // Segment 1 joins vertices 2 and 3 to 4 and 5, as triangles 2, 3, 5 and 2, 5, 4.
    const uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
    uint32_t* q = indices + i * 6;
    q[0] = a;
    q[1] = b;
    q[2] = d;
    q[3] = a;
    q[4] = d;
    q[5] = c;
  }
}

void Draw(Renderer2D& renderer, std::span<const glm::vec3> points, const LineStyle& style, const glm::mat4& transform) {
  const int n = static_cast<int>(points.size());
  const bool loop = style.loop && n > 2;
  const int vertexCount = VertexCount(n, loop);
  if (vertexCount == 0) return;
  MeshSpan mesh = renderer.AllocateMesh(vertexCount, IndexCount(n, loop), style.order);
  Build(points, style, transform, mesh.vertices, mesh.indices);
}

}  // namespace Engine::Polyline
