#pragma once
// Draws a polyline through its points, in world space or relative to its transform, with
// widths and a colour gradient along the length.
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(m_Count); }
  // Growing keeps the existing points and adds points at the origin; storage is kept when shrinking.
  void SetPositionCount(int count);
  // Out-of-range indices throw std::out_of_range naming the index.
  glm::vec3 GetPosition(int index) const;
  void SetPosition(int index, const glm::vec3& position);
  // Replaces all points (the count becomes the number given).
  void SetPositions(std::span<const glm::vec3> positions);
  std::span<const glm::vec3> Positions() const { return {m_Points.data(), m_Count}; }

  float StartWidth() const { return m_StartWidth; }
  void SetStartWidth(float width) { m_StartWidth = width; }
  float EndWidth() const { return m_EndWidth; }
  void SetEndWidth(float width) { m_EndWidth = width; }
  float WidthMultiplier() const { return m_WidthMultiplier; }
  void SetWidthMultiplier(float multiplier) { m_WidthMultiplier = multiplier; }
  // Width along the length, times the multiplier; replaces the start and end widths.
  void SetWidthCurve(const AnimationCurve& curve);
  void ClearWidthCurve() { m_HasWidthCurve = false; }

  const Gradient& ColorGradient() const { return m_Gradient; }
  void SetColorGradient(const Gradient& gradient) { m_Gradient = gradient; }
  Color StartColor() const { return m_Gradient.Evaluate(0); }
  Color EndColor() const { return m_Gradient.Evaluate(1); }
  // A two-key gradient from start to end.
  void SetColors(const Color& start, const Color& end);
  void SetStartColor(const Color& color) { SetColors(color, EndColor()); }
  void SetEndColor(const Color& color) { SetColors(StartColor(), color); }

  bool UseWorldSpace() const { return m_UseWorldSpace; }
  void SetUseWorldSpace(bool world) { m_UseWorldSpace = world; }
  bool Loop() const { return m_Loop; }
  void SetLoop(bool loop) { m_Loop = loop; }
  BlendMode Blend() const { return m_Blend; }
  void SetBlend(BlendMode blend) { m_Blend = blend; }

  void Draw(Renderer2D& batch) override;

 private:
  std::vector<glm::vec3> m_Points;
  size_t m_Count = 0;
  float m_StartWidth = 0.1f;
  float m_EndWidth = 0.1f;
  float m_WidthMultiplier = 1;
  AnimationCurve m_WidthCurve;
  bool m_HasWidthCurve = false;
  Gradient m_Gradient;
  bool m_UseWorldSpace = true;
  bool m_Loop = false;
  BlendMode m_Blend = BlendMode::Alpha;
};

}  // namespace Engine
