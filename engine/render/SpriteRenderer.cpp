/*
 * Packs a component's sprite, colour, flips, blend mode and order into one Renderer2D::DrawSprite
 * call, leaving the partial fill at its defaults.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace Engine {

// Scaling the rotation's columns applies scale before rotation; the translation column is written
// last and stays unscaled.
glm::mat4 WorldMatrix(const Transform& transform) {
  glm::mat4 m = glm::mat4_cast(transform.Rotation());
  const glm::vec3 scale = transform.LossyScale();
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(transform.Position(), 1.0f);
  return m;
}

void SpriteRenderer::Draw(Renderer2D& batch) {
  if (!m_Sprite) return;
  SpriteStyle style;
  style.color = m_Color;
  style.order = Order();
  style.flipX = m_FlipX;
  style.flipY = m_FlipY;
  style.blend = m_Blend;
  batch.DrawSprite(*m_Sprite, WorldMatrix(GetTransform()), style);
}

}  // namespace Engine
