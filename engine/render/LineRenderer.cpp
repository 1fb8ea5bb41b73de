/*
 * Stores the points of a line and hands them to Polyline with a style built afresh for each draw.
 * The vector may be longer than the line: m_Count says how many points are in use, and the slots
 * after it hold old values.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

// Checked against the points in use, not the storage, so leftover slots cannot be reached.
void CheckIndex(int index, size_t count) {
  if (index < 0 || static_cast<size_t>(index) >= count)
    throw std::out_of_range("LineRenderer position index " + std::to_string(index) + " is outside 0.." +
                            std::to_string(static_cast<long>(count) - 1));
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
  const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
  if (m_Points.size() < n) m_Points.resize(n, glm::vec3(0));
  // Slots in use again may hold old points: going from 5 to 2 and then to 4 puts points 2 and 3 at
  // the origin.
  for (size_t i = m_Count; i < n; ++i) m_Points[i] = glm::vec3(0);
  m_Count = n;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  CheckIndex(index, m_Count);
  return m_Points[index];
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  CheckIndex(index, m_Count);
  m_Points[index] = position;
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
  if (m_Points.size() < positions.size()) m_Points.resize(positions.size());
  std::copy(positions.begin(), positions.end(), m_Points.begin());
  m_Count = positions.size();
}

void LineRenderer::SetWidthCurve(const AnimationCurve& curve) {
  m_WidthCurve = curve;
  m_HasWidthCurve = true;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
  const GradientColorKey colors[] = {{start, 0}, {end, 1}};
  // Gradients key alpha separately, so it is passed again here.
  const GradientAlphaKey alphas[] = {{start.a, 0}, {end.a, 1}};
  m_Gradient.SetKeys(colors, alphas);
}

void LineRenderer::Draw(Renderer2D& batch) {
  // One point has no direction to give a width to.
  if (m_Count < 2) return;
  LineStyle style;
  style.startWidth = m_StartWidth;
  style.endWidth = m_EndWidth;
  style.widthCurve = m_HasWidthCurve ? &m_WidthCurve : nullptr;
  style.widthMultiplier = m_WidthMultiplier;
  style.gradient = &m_Gradient;
  style.loop = m_Loop;
  style.blend = m_Blend;
  style.order = Order();
  Polyline::Draw(batch, Positions(), style, m_UseWorldSpace ? glm::mat4(1.0f) : WorldMatrix(GetTransform()));
}

}  // namespace Engine
