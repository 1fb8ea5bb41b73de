#pragma once
// Position, rotation and scale of a scene object, relative to its parent, with the world
// values derived on demand and cached until something up the chain moves.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;

enum class Space { Self, World };

class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : m_Owner(&owner) {}

  GameObject& GetGameObject() const { return *m_Owner; }

  // Local values, relative to the parent.
  const glm::vec3& LocalPosition() const { return m_LocalPosition; }
  void SetLocalPosition(const glm::vec3& p);
  const glm::quat& LocalRotation() const { return m_LocalRotation; }
  void SetLocalRotation(const glm::quat& q);
  const glm::vec3& LocalScale() const { return m_LocalScale; }
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World values.
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& p);
  void SetPosition(const glm::vec2& p) { SetPosition(glm::vec3(p, Position().z)); }
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 LossyScale() const;

  // World axes.
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  glm::vec3 Forward() const;
  // Turns the object so that its up (or right) axis points along `direction`.
  void SetUp(const glm::vec3& direction);
  void SetRight(const glm::vec3& direction);

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;

  void Translate(const glm::vec3& delta, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);

  // Hierarchy.
  Transform* Parent() const { return m_Parent; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const { return m_Children.size(); }
  Transform* GetChild(size_t index) const { return m_Children.at(index); }
  const std::vector<Transform*>& Children() const { return m_Children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  Transform& Root();

  // Goes up whenever the world position, rotation or scale may have changed (its own or an
  // ancestor's): a reader keeping a copy of them can tell when it is stale.
  uint32_t Version() const { return m_Version; }

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  // This transform's own placement changed: it and its descendants are dirty.
  void LocalChanged();
  void UpdateWorld() const;

  GameObject* m_Owner;
  Transform* m_Parent = nullptr;
  std::vector<Transform*> m_Children;
  glm::vec3 m_LocalPosition{0};
  glm::quat m_LocalRotation{1, 0, 0, 0};
  glm::vec3 m_LocalScale{1};

  mutable bool m_Dirty = true;
  uint32_t m_Version = 0;
  mutable glm::vec3 m_WorldPosition{0};
  mutable glm::quat m_WorldRotation{1, 0, 0, 0};
  mutable glm::vec3 m_WorldScale{1};
};

}  // namespace Engine
