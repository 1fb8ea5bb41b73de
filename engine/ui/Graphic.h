#pragma once
// Base of everything a canvas draws (images, texts, invisible pointer targets). A graphic
// has a colour, a tint that selectables drive without touching that colour, and decides
// whether pointer rays stop at it.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class Canvas;

struct UiDrawContext {
  Renderer2D& renderer;
  float scaleFactor = 1;  // screen pixels per canvas unit
  DrawOrder order{};
};

class Graphic : public Component {
 public:
  void Awake() override;

  const Color& GetColor() const { return m_Color; }
  virtual void SetColor(const Color& color) { m_Color = color; }
  float Alpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
  // Multiplies the colour when drawn; selectables fade it between their states.
  const Color& TintColor() const { return m_TintColor; }
  void SetTintColor(const Color& tint) { m_TintColor = tint; }

  bool RaycastTarget() const { return m_RaycastTarget; }
  void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

  RectTransform& GetRectTransform() const;
  // The root canvas this graphic is drawn on, if any.
  Canvas* GetCanvas() const;

  // Draws with the groups' alpha above it already known.
  virtual void Draw(UiDrawContext& context, float groupAlpha) = 0;
  // Whether a screen point falls on the graphic (its rectangle, by default).
  virtual bool HitTest(glm::vec2 screenPoint) const;

 protected:
  // Colour, tint and group alpha together, as drawn.
  Color DrawColor(float groupAlpha) const;

  Color m_Color = Color::white;
  Color m_TintColor = Color::white;
  bool m_RaycastTarget = true;
};

// The world matrix of a transform (position, rotation, lossy scale).
glm::mat4 WorldMatrix(const Transform& t);

}  // namespace Engine::UI
