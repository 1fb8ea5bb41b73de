/*
 * Walks a branch depth first, settling each element's rectangle before its children need it. A
 * group only stores values on its children; their transforms are written when the recursion
 * reaches them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

void Rebuild(RectTransform& rt, const Rect* parentRect) {
  GameObject& object = rt.GetGameObject();
  // Fitting precedes ApplyLayout so that a size it sets is already in the rectangle the group
  // divides.
  if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
  const Rect rect = rt.ApplyLayout(parentRect);
  if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->SetLayout(rect);
  for (Transform* child : object.GetTransform().Children()) {
    GameObject& c = child->GetGameObject();
    if (!c.ActiveInHierarchy()) continue;
    // A child without a RectTransform ends the walk there, and its descendants are not visited.
    if (auto* childRect = c.GetComponent<RectTransform>()) Rebuild(*childRect, &rect);
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  if (RectTransform* parent = root.ParentRect()) {
    // Brings the ancestors up to date first; they are placed but not rebuilt.
    parent->ApplyLayout();
    const Rect parentRect = parent->GetRect();
    Rebuild(root, &parentRect);
  } else {
    Rebuild(root, nullptr);
  }
}

}  // namespace Engine::UI
