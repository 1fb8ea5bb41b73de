/*
 * Owns the components of a scene object, holds its transform in place and finds components by
 * type. AddComponent builds a component and hands it to Attach, which links it to the object,
 * registers it with the scene and wakes it at once if the object is active. Lookups use
 * dynamic_cast, so asking for a base type also finds derived ones, and they reach parents and
 * children through the transform. They skip components marked as being destroyed, which
 * Components() still lists.
 */
#pragma once
// A scene object: a name, a tag, a layer, an active flag, its transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& Tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
  int Layer() const { return m_Layer; }
  void SetLayer(int layer);

  // The object's own flag, which can be true while an inactive parent keeps the object inactive.
  bool ActiveSelf() const { return m_ActiveSelf; }
  bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  Transform& GetTransform() { return m_Transform; }
  const Transform& GetTransform() const { return m_Transform; }
  Scene& GetScene() const { return *m_Scene; }
  bool IsDestroyed() const { return m_Destroyed; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // The constructor runs before Attach, so the component has no object yet; work that needs one
    // belongs in Awake or later.
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    // The component lives on the heap, so this reference stays good when ownership moves and when
    // the vector grows.
    T& c = *owned;
    Attach(std::move(owned));
    return c;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying) return t;
    return nullptr;
  }
  // Appends to out without clearing it, which lets GetComponentsInChildren gather a whole tree in
  // one vector.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying) out.push_back(t);
  }
  // Searches depth first: this object, then each child's whole branch in turn. Unless
  // includeInactive is set, an inactive object ends the search of its branch.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : m_Transform.Children())
      if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    GetComponents<T>(out);
    for (Transform* child : m_Transform.Children())
      child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  // Starts with this object itself, and looks at inactive objects too.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &m_Transform; t; t = t->Parent())
      if (T* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  bool ParentActive() const;
  void OnParentChanged();
  void RefreshActivation();
  void Activate();
  void Deactivate();

  Scene* m_Scene;
  std::string m_Name;
  std::string m_Tag = "Untagged";
  int m_Layer = 0;
  bool m_ActiveSelf = true;
  // Stored result of RefreshActivation. It starts false, so the first refresh that finds the
  // object active runs Activate.
  bool m_ActiveInHierarchy = false;
  bool m_Building = false;  // a template is still filling it: no callbacks yet
  bool m_Destroyed = false;
  // Declared before the components, so it is destroyed after them and is still there while their
  // destructors run.
  Transform m_Transform;
  std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace Engine
