#pragma once
// Builds the mesh of a polyline: two vertices per point, mitred joins (capped so sharp
// turns do not spike), square ends. Width runs from the start width to the end width (or
// follows a curve) and the colour follows a gradient, both along the line's length.
#include <cstdint>
#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer2D.h"

namespace Engine {

struct LineStyle {
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  // Width along the length; when set it replaces the start and end widths.
  const AnimationCurve* widthCurve = nullptr;
  float widthMultiplier = 1;
  // Colour along the length; when null, startColor blends to endColor.
  const Gradient* gradient = nullptr;
  Color startColor = Color::white;
  Color endColor = Color::white;
  bool loop = false;  // join the last point back to the first
  BlendMode blend = BlendMode::Alpha;
  DrawOrder order;
};

namespace Polyline {

int VertexCount(int points, bool loop);
int IndexCount(int points, bool loop);

// Writes VertexCount vertices and IndexCount indices (relative to the first vertex). Points
// go through `transform` first (local-space lines); pass identity for world points.
void Build(std::span<const glm::vec3> points, const LineStyle& style, const glm::mat4& transform,
           SpriteVertex* vertices, uint32_t* indices);

// Builds the line straight into the renderer's batch.
void Draw(Renderer2D& renderer, std::span<const glm::vec3> points, const LineStyle& style,
          const glm::mat4& transform = glm::mat4(1.0f));

}  // namespace Polyline
}  // namespace Engine
