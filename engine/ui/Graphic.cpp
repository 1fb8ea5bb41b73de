/*
 * Gives graphics their shared behaviour: a rectangle transform, the canvas they belong to, a hit
 * test on that rectangle and the colour to draw with.
 */
#include "engine/ui/Graphic.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

void Graphic::Awake() { RequireRectTransform(GetGameObject()); }

RectTransform& Graphic::GetRectTransform() const { return RequireRectTransform(GetGameObject()); }

Canvas* Graphic::GetCanvas() const {
  Canvas* found = nullptr;
  // The walk goes on to the root, so with nested canvases the outermost one wins.
  for (const Transform* t = &GetTransform(); t; t = t->Parent())
    if (auto* c = t->GetGameObject().GetComponent<Canvas>()) found = c;
  return found;
}

bool Graphic::HitTest(glm::vec2 screenPoint) const {
  // The screen point is taken as a world position at z 0.
  const glm::vec3 local = GetTransform().InverseTransformPoint({screenPoint, 0});
  return GetRectTransform().GetRect().Contains(glm::vec2(local));
}

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = m_Color * m_TintColor;
  // The group fades only the alpha: 0.8 under a group at 0.5 gives 0.4.
  c.a *= groupAlpha;
  return c;
}

// Points are scaled first, then rotated, then moved.
glm::mat4 WorldMatrix(const Transform& t) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), t.Position());
  m *= glm::mat4_cast(t.Rotation());
  return glm::scale(m, t.LossyScale());
}

}  // namespace Engine::UI
