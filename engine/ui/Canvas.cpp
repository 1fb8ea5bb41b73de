/*
 * Scales a UI tree to the screen, lays it out, draws it and finds the graphics under a point.
 * Enabled canvases register in a shared list, from which SortedCanvases picks the active roots in
 * drawing order. Drawing and raycasting walk the tree in the same order and carry the group state
 * down, so the reversed hit list matches what is seen on top. Neither walk lays anything out, so
 * UpdateLayout has to run first for rectangles to be current.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

// Draws an object before its children, so children and later siblings land on top. An inactive
// object cuts off its whole branch.
void DrawTree(GameObject& object, GroupState above, UiDrawContext& context) {
  if (!object.ActiveInHierarchy()) return;
  const GroupState state = above.Below(object);
  if (state.alpha > 0.0f) {
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i)
      if (auto* g = dynamic_cast<Graphic*>(components[i].get()); g && g->Enabled()) g->Draw(context, state.alpha);
  }
  // A fully faded branch can still hold a child group that ignores its parents.
  for (Transform* child : object.GetTransform().Children()) DrawTree(child->GetGameObject(), state, context);
}

// Collects hits in drawing order, back to front; Raycast turns them round. Alpha plays no part, so
// a graphic faded to 0 can still be hit unless a group stops the rays.
void RaycastTree(GameObject& object, GroupState above, glm::vec2 point, std::vector<Graphic*>& hits) {
  if (!object.ActiveInHierarchy()) return;
  const GroupState state = above.Below(object);
  if (state.blocksRaycasts) {
    for (const auto& c : object.Components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled() && g->RaycastTarget() && g->HitTest(point))
        hits.push_back(g);
  }
  for (Transform* child : object.GetTransform().Children()) RaycastTree(child->GetGameObject(), state, point, hits);
}

}  // namespace

void Canvas::Awake() { RequireRectTransform(GetGameObject()); }

void Canvas::OnEnable() {
  // The list holds each canvas once, as a plain pointer it does not own; OnDisable takes it out
  // again.
  if (std::find(s_Enabled.begin(), s_Enabled.end(), this) == s_Enabled.end()) s_Enabled.push_back(this);
}

void Canvas::OnDisable() { std::erase(s_Enabled, this); }

// At least one pixel each way, which keeps the ratios in ScaleFactor above zero and their
// logarithms finite.
void Canvas::SetScreenSize(glm::ivec2 size) { s_ScreenSize = glm::max(size, glm::ivec2(1)); }

float Canvas::ScaleFactor() const {
  if (m_ScaleMode == CanvasScaleMode::ConstantPixelSize) return m_ConstantScaleFactor;
  const glm::vec2 screen(s_ScreenSize);
  // On a 3840x1080 screen with the default reference the ratios are 2 and 1: Expand gives 1,
  // Shrink gives 2, and an even blend gives about 1.41.
  const glm::vec2 ratio = screen / glm::max(m_ReferenceResolution, glm::vec2(1));
  switch (m_MatchMode) {
    case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blending in log space makes half way between "twice as wide" and "half as high" 1.
  const float logWidth = std::log2(ratio.x);
  const float logHeight = std::log2(ratio.y);
  return std::exp2(logWidth + (logHeight - logWidth) * m_MatchWidthOrHeight);
}

bool Canvas::IsRootCanvas() const {
  // Starts at the parent, so the canvas does not find itself.
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
    if (t->GetGameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::UpdateLayout() {
  RectTransform& rt = RequireRectTransform(GetGameObject());
  if (IsRootCanvas()) {
    const float scale = ScaleFactor();
    const glm::vec2 screen(s_ScreenSize);
    Transform& t = GetTransform();
    // Each value is compared before it is set, so an unchanged screen causes no writes to the
    // transform. At 3840x2160 the scale is 2, the size 1920x1080 and the position (1920, 1080). A
    // nested canvas skips this and keeps the rectangle its parent gives it.
    if (t.LocalScale() != glm::vec3(scale, scale, 1)) t.SetLocalScale({scale, scale, 1});
    if (rt.AnchorMin() != glm::vec2(0.5f) || rt.AnchorMax() != glm::vec2(0.5f)) rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rt.Pivot() != glm::vec2(0.5f)) rt.SetPivot({0.5f, 0.5f});
    if (rt.SizeDelta() != screen / scale) rt.SetSizeDelta(screen / scale);
    if (rt.AnchoredPosition() != screen * 0.5f) rt.SetAnchoredPosition(screen * 0.5f);
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void Canvas::Draw(Renderer2D& renderer) {
  UiDrawContext context{renderer, ScaleFactor(), {}};
  DrawTree(GetGameObject(), GroupState{}, context);
}

void Canvas::Raycast(glm::vec2 screenPoint, std::vector<Graphic*>& hits) {
  const size_t first = hits.size();
  RaycastTree(GetGameObject(), GroupState{}, screenPoint, hits);
  // Reverses only what this call appended, so hits already in the list from canvases above stay in
  // front.
  std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
}

void Canvas::SortedCanvases(std::vector<Canvas*>& out, const Scene* scene) {
  out.clear();
  for (Canvas* c : s_Enabled)
    if (c->GetGameObject().ActiveInHierarchy() && c->IsRootCanvas() && (!scene || &c->GetScene() == scene))
      out.push_back(c);
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->m_SortOrder > out[j]->m_SortOrder; --j) std::swap(out[j - 1], out[j]);
}

}  // namespace Engine::UI
