#pragma once
// Draws a sprite (a vector shape or a texture region) at its transform, tinted, optionally
// flipped. With no sprite it draws nothing.
#include <optional>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
 public:
  const Sprite* GetSprite() const { return m_Sprite ? &*m_Sprite : nullptr; }
  void SetSprite(const Sprite& sprite) { m_Sprite = sprite; }
  void ClearSprite() { m_Sprite.reset(); }

  const Color& GetColor() const { return m_Color; }
  void SetColor(const Color& color) { m_Color = color; }
  bool FlipX() const { return m_FlipX; }
  void SetFlipX(bool flip) { m_FlipX = flip; }
  bool FlipY() const { return m_FlipY; }
  void SetFlipY(bool flip) { m_FlipY = flip; }
  BlendMode Blend() const { return m_Blend; }
  void SetBlend(BlendMode blend) { m_Blend = blend; }

  void Draw(Renderer2D& batch) override;

 private:
  std::optional<Sprite> m_Sprite;
  Color m_Color = Color::white;
  bool m_FlipX = false;
  bool m_FlipY = false;
  BlendMode m_Blend = BlendMode::Alpha;
};

// The transform's world matrix as position, rotation and lossy scale.
glm::mat4 WorldMatrix(const Transform& transform);

}  // namespace Engine
