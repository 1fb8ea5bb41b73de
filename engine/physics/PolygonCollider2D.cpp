/*
 * Keeps a convex outline in local space and turns it into a Box2D polygon at the object's current
 * scale. PolygonProblem judges points twice: unscaled when they are set, where a refusal keeps the
 * old outline, and scaled in ApplyShape, where it makes the collider touch nothing.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"

namespace Engine {

namespace {

constexpr std::array<glm::vec2, 4> UNIT_SQUARE = {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f),
                                                  glm::vec2(0.5f, 0.5f), glm::vec2(-0.5f, 0.5f)};

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

// Convex (either winding), every edge at least minEdge long and an area of at least minEdge².
// Says what is wrong, or nothing.
const char* PolygonProblem(std::span<const glm::vec2> p, float minEdge) {
  if (p.size() < 3) return "fewer than 3 points";
  // ApplyShape's fixed arrays rely on this limit, as they are filled without a bounds check.
  if (p.size() > size_t(PolygonCollider2D::MAX_POINTS)) return "more than 8 points";
  float area = 0;
  int sign = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2& a = p[i];
    const glm::vec2& b = p[(i + 1) % p.size()];
    const glm::vec2& c = p[(i + 2) % p.size()];
    if (std::hypot(b.x - a.x, b.y - a.y) < minEdge) return "two points (nearly) coincide";
    // Sums to twice the signed area: the unit square adds 0.5 per edge, 2 in all, hence the
    // halving below.
    area += Cross(a, b);
    const float turn = Cross(b - a, c - b);
    // Nearly straight corners have no reliable turn direction, so they don't count against
    // convexity.
    if (std::abs(turn) <= 1e-9f) continue;
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return "the outline is not convex";
    sign = s;
  }
  if (std::abs(area) * 0.5f < minEdge * minEdge) return "the points enclose no area";
  return nullptr;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D() : m_Points(UNIT_SQUARE.begin(), UNIT_SQUARE.end()) {}

PolygonCollider2D::PolygonCollider2D(std::span<const glm::vec2> points, const glm::vec2& offset)
    : PolygonCollider2D() {
  // Not attached yet: no object name to give.
  if (const char* problem = PolygonProblem(points, Box2D::MIN_EXTENT))
    Log::Error("Physics", "PolygonCollider2D refused {} points ({}); it keeps a unit square", points.size(), problem);
  else
    m_Points.assign(points.begin(), points.end());
  SetOffset(offset);
}

bool PolygonCollider2D::SetPoints(std::span<const glm::vec2> points) {
  if (const char* problem = PolygonProblem(points, Box2D::MIN_EXTENT)) {
    Log::Error("Physics", "PolygonCollider2D on '{}' refused {} points ({}); it keeps its previous points",
               GetGameObject().Name(), points.size(), problem);
    return false;
  }
  m_Points.assign(points.begin(), points.end());
  // Reached only with accepted points, so a refusal leaves the fixture as it is.
  ShapeChanged();
  return true;
}

bool PolygonCollider2D::ApplyShape(b2Body& body, b2Fixture*& fixture, const glm::vec2& scale) {
  std::array<glm::vec2, MAX_POINTS> scaled;
  std::array<b2Vec2, MAX_POINTS> vertices;
  const size_t n = m_Points.size();
  for (size_t i = 0; i < n; ++i) {
    // The offset is added before scaling, so it grows with the object. A negative scale on one
    // axis reverses the winding, which PolygonProblem accepts.
    scaled[i] = (m_Points[i] + Offset()) * scale;
    vertices[i] = Box2D::ToB2(scaled[i]);
  }
  const bool usable = PolygonProblem(std::span(scaled.data(), n), Box2D::MIN_EXTENT) == nullptr;
  b2PolygonShape polygon;
  if (usable) polygon.Set(vertices.data(), static_cast<int32>(n));
  else polygon.SetAsBox(Box2D::ToB2(Box2D::MIN_EXTENT), Box2D::ToB2(Box2D::MIN_EXTENT));
  Box2D::DropSkin(polygon);
  Box2D::WriteShape(body, fixture, polygon, usable, this);
  return usable;
}

}  // namespace Engine
