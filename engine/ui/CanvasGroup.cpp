/*
 * Works out the combined effect of canvas groups, either one step at a time during a tree walk or
 * for a single object by climbing to its root.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

// Disabled groups count for nothing. Alphas multiply, so 0.5 under 0.5 gives 0.25, while one false
// flag turns the branch off. A group that ignores its parents also discards groups listed before
// it on the same object.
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

// The groups' effect at an object: from the root down, its own groups included.
GroupState GroupsAt(const GameObject& object) {
  const Transform* parent = object.GetTransform().Parent();
  const GroupState above = parent ? GroupsAt(parent->GetGameObject()) : GroupState{};
  return above.Below(object);
}

}  // namespace

float CanvasGroup::InheritedAlpha(const GameObject& object) { return GroupsAt(object).alpha; }
bool CanvasGroup::AllowsInteraction(const GameObject& object) { return GroupsAt(object).interactable; }
bool CanvasGroup::AllowsRaycasts(const GameObject& object) { return GroupsAt(object).blocksRaycasts; }

}  // namespace Engine::UI
