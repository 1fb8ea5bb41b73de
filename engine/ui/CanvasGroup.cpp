#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

GroupState GroupState::Below(const GameObject& object) const {
  GroupState s = *this;
  for (const auto& c : object.Components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
    if (!group || !group->Enabled()) continue;
    if (group->IgnoreParentGroups()) s = GroupState{};
    s.alpha *= group->Alpha();
    s.interactable = s.interactable && group->Interactable();
    s.blocksRaycasts = s.blocksRaycasts && group->BlocksRaycasts();
  }
  return s;
}

namespace {

// Walks from the object up to the root, then applies the groups top-down.
GroupState GroupsAbove(const GameObject& object) {
  const Transform* parent = object.GetTransform().Parent();
  const GroupState above = parent ? GroupsAbove(parent->GetGameObject()) : GroupState{};
  return above.Below(object);
}

}  // namespace

float CanvasGroup::InheritedAlpha(const GameObject& object) { return GroupsAbove(object).alpha; }
bool CanvasGroup::AllowsInteraction(const GameObject& object) { return GroupsAbove(object).interactable; }
bool CanvasGroup::AllowsRaycasts(const GameObject& object) { return GroupsAbove(object).blocksRaycasts; }

}  // namespace Engine::UI
