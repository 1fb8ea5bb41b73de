/*
 * Works out whether an object is active in its hierarchy and runs the component callbacks when
 * that changes. SetActive and a change of parent lead to RefreshActivation, which calls Activate
 * or Deactivate only if the result flips. Both handle the object's own components first and then
 * refresh its children, so a change spreads down the tree. A callback may flip the object again,
 * so both recheck the flag as they go.
 */
#include "engine/core/GameObject.h"
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name) : m_Scene(&scene), m_Name(std::move(name)), m_Transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("layer: {} is outside 0..31", layer));
  m_Layer = layer;
}

void GameObject::Attach(std::unique_ptr<Component> owned) {
  Component& c = *owned;
  c.m_GameObject = this;
  m_Components.push_back(std::move(owned));
  m_Scene->Register(c);
  // On an inactive object the component waits: Activate will call its Awake later.
  if (!m_ActiveInHierarchy) return;
  // Set before the call, so that switching the object off and on inside Awake does not run Awake
  // twice.
  c.m_Awoken = true;
  SafeCall(c, "Awake", &Component::Awake);
  if (c.m_Enabled && m_ActiveInHierarchy) SafeCall(c, "OnEnable", &Component::OnEnable);
}

bool GameObject::ParentActive() const {
  const Transform* p = m_Transform.Parent();
  return !p || p->GetGameObject().m_ActiveInHierarchy;
}

void GameObject::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  RefreshActivation();
}

void GameObject::OnParentChanged() { RefreshActivation(); }

void GameObject::RefreshActivation() {
  const bool should = m_ActiveSelf && !m_Building && !m_Destroyed && ParentActive();
  if (should == m_ActiveInHierarchy) return;
  if (should) Activate();
  else Deactivate();
}

void GameObject::Activate() {
  m_ActiveInHierarchy = true;
  // Indexing: an Awake may add components.
  for (size_t i = 0; i < m_Components.size() && m_ActiveInHierarchy; ++i) {
    Component& c = *m_Components[i];
    if (c.m_Destroying) continue;
    if (!c.m_Started) m_Scene->WakeStarts();  // a pooled copy taken again has nothing to start
    if (!c.m_Awoken) {
      c.m_Awoken = true;
      SafeCall(c, "Awake", &Component::Awake);
    }
    if (c.m_Enabled && m_ActiveInHierarchy) SafeCall(c, "OnEnable", &Component::OnEnable);
  }
  // A callback switched the object off again, and the nested Deactivate has already refreshed the
  // children.
  if (!m_ActiveInHierarchy) return;
  const auto& children = m_Transform.Children();
  for (size_t i = 0; i < children.size(); ++i) children[i]->GetGameObject().RefreshActivation();
}

void GameObject::Deactivate() {
  m_ActiveInHierarchy = false;
  // The flag is cleared first, so StartCoroutine refuses new routines from here on, including
  // those an OnDisable below might ask for.
  m_Scene->Routines().StopAllOn(*this);
  for (size_t i = 0; i < m_Components.size() && !m_ActiveInHierarchy; ++i) {
    Component& c = *m_Components[i];
    if (c.m_Awoken && c.m_Enabled && !c.m_Destroying) SafeCall(c, "OnDisable", &Component::OnDisable);
  }
  if (m_ActiveInHierarchy) return;
  const auto& children = m_Transform.Children();
  for (size_t i = 0; i < children.size(); ++i) children[i]->GetGameObject().RefreshActivation();
}

}  // namespace Engine
