/*
 * Checks the selection every frame and brings it back when it leaves this object's hierarchy.
 * Update stores each selection it accepts in m_LastSelected and returns there, or to
 * m_FirstSelected if that one is gone or hidden.
 */
#include "game/shooter/ui/KeepSelection.h"

#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

namespace Vorlaine::Shooter {

bool KeepSelection::Owns(const Engine::GameObject* object) const {
  if (!object || !object->ActiveInHierarchy()) return false;
  for (const Engine::Transform* t = &object->GetTransform(); t; t = t->Parent())
    if (t == &GetTransform()) return true;
  return false;
}

void KeepSelection::OnEnable() {
  m_LastSelected = m_FirstSelected;
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
  if (m_SelectOnShow && events && !events->AlreadySelecting()) events->SetSelectedGameObject(m_FirstSelected.Get());
}

void KeepSelection::Update() {
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
  if (!events || events->AlreadySelecting()) return;
  Engine::GameObject* selected = events->CurrentSelectedGameObject();
  if (Owns(selected)) {
    m_LastSelected = selected;
    return;
  }
  Engine::GameObject* back = Owns(m_LastSelected.Get()) ? m_LastSelected.Get() : m_FirstSelected.Get();
  // Both candidates can be hidden or missing; the selection is then left alone and tried again
  // next frame.
  if (Owns(back)) events->SetSelectedGameObject(back);
}

}  // namespace Vorlaine::Shooter
