#pragma once
// Fades and switches off a whole branch of the UI: the group's alpha multiplies every
// graphic below it, and a group that is not interactable (or does not block rays) makes
// every selectable (or graphic) below it so, unless a lower group ignores its parents.
#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class CanvasGroup final : public Component {
 public:
  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { m_Alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable) { m_Interactable = interactable; }
  bool BlocksRaycasts() const { return m_BlocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
  bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { m_IgnoreParentGroups = ignore; }

  // What the groups from `object` up to the root (or to a group that ignores its parents) allow.
  static float InheritedAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

 private:
  float m_Alpha = 1;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
  bool m_IgnoreParentGroups = false;
};

// Carries the groups' effect down the tree during a walk.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The state below `object`, given the state above it.
  GroupState Below(const GameObject& object) const;
};

}  // namespace Engine::UI
