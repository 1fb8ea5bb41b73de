/*
 * Keeps the local placement as the source and derives the world placement from it on demand. Local
 * setters store a value and mark this transform and its descendants dirty; world getters go
 * through UpdateWorld, which refreshes the ancestors first and caches the result. World setters
 * convert their value into the parent's space and hand it to a local setter, so they invalidate
 * the cache by the same path.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternions.h"

namespace Engine {

void Transform::MarkDirty() {
  // A dirty transform always has dirty descendants, so the walk can stop early.
  if (m_Dirty) return;
  m_Dirty = true;
  ++m_Version;
  // The early stop holds because UpdateWorld cleans a transform only after its parent, so a clean
  // child never sits below a dirty parent.
  for (Transform* c : m_Children) c->MarkDirty();
}

// Has no early stop, unlike MarkDirty: the version rises on each local change, even when the
// transform is already dirty.
void Transform::LocalChanged() {
  m_Dirty = true;
  ++m_Version;
  for (Transform* c : m_Children) c->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!m_Dirty) return;
  if (m_Parent) {
    // The parent's cached values are read directly below, so they must be fresh first; the
    // recursion climbs until it meets a clean ancestor or the root.
    m_Parent->UpdateWorld();
    m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
    m_WorldScale = m_Parent->m_WorldScale * m_LocalScale;
    // The offset is scaled, then rotated, then added: at parent position (5,0,0), scale 2 and no
    // rotation, local (1,0,0) lands at (7,0,0).
    m_WorldPosition = m_Parent->m_WorldPosition + m_Parent->m_WorldRotation * (m_Parent->m_WorldScale * m_LocalPosition);
  } else {
    m_WorldRotation = m_LocalRotation;
    m_WorldScale = m_LocalScale;
    m_WorldPosition = m_LocalPosition;
  }
  m_Dirty = false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  m_LocalPosition = p;
  LocalChanged();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  // Kept at unit length, so that repeated products do not drift and distort the vectors they
  // rotate.
  m_LocalRotation = glm::normalize(q);
  LocalChanged();
}

void Transform::SetLocalScale(const glm::vec3& s) {
  m_LocalScale = s;
  LocalChanged();
}

glm::vec3 Transform::LocalEulerAngles() const { return Quaternions::EulerAngles(m_LocalRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(Quaternions::Euler(d)); }

glm::vec3 Transform::Position() const {
  UpdateWorld();
  return m_WorldPosition;
}

void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(p) : p);
}

glm::quat Transform::Rotation() const {
  UpdateWorld();
  return m_WorldRotation;
}

void Transform::SetRotation(const glm::quat& q) {
  // The world rotation is parent * local, so local is inverse(parent) * q.
  SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * q : q);
}

glm::vec3 Transform::EulerAngles() const { return Quaternions::EulerAngles(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(Quaternions::Euler(d)); }

glm::vec3 Transform::LossyScale() const {
  UpdateWorld();
  return m_WorldScale;
}

glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

void Transform::SetUp(const glm::vec3& direction) {
  // A direction of almost no length cannot be normalized, so the rotation is left alone.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(glm::rotation(Up(), glm::normalize(direction)) * Rotation());
}

void Transform::SetRight(const glm::vec3& direction) {
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(glm::rotation(Right(), glm::normalize(direction)) * Rotation());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  UpdateWorld();
  return m_WorldPosition + m_WorldRotation * (m_WorldScale * local);
}

// Undoes TransformPoint in reverse order: translation, rotation, scale. An axis with zero scale
// has no inverse and yields 0 rather than a division by zero.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  UpdateWorld();
  glm::vec3 p = glm::inverse(m_WorldRotation) * (world - m_WorldPosition);
  auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {safeDiv(p.x, m_WorldScale.x), safeDiv(p.y, m_WorldScale.y), safeDiv(p.z, m_WorldScale.z)};
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

void Transform::Translate(const glm::vec3& delta, Space space) {
  if (space == Space::World) SetPosition(Position() + delta);
  else SetPosition(Position() + TransformDirection(delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat turn = Quaternions::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) SetLocalRotation(m_LocalRotation * turn);
  else SetRotation(turn * Rotation());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refuses itself and its own descendants: a loop in the hierarchy would leave UpdateWorld and
  // Root without an end.
  if (parent == m_Parent || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before the links change; afterwards these getters would answer relative to the new
  // parent.
  const glm::vec3 pos = Position();
  const glm::quat rot = Rotation();
  const glm::vec3 scale = LossyScale();
  if (m_Parent) std::erase(m_Parent->m_Children, this);
  m_Parent = parent;
  if (parent) parent->m_Children.push_back(this);
  LocalChanged();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1);
    auto safeDiv = [](float v, float s) { return s == 0.0f ? v : v / s; };
    // World scale 2 under a parent of scale 4 becomes local 0.5. Where the parent's scale is 0,
    // the old world scale is kept as the local one.
    SetLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
  }
  m_Owner->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
  if (!m_Parent) return 0;
  const auto& s = m_Parent->m_Children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!m_Parent) return;
  auto& s = m_Parent->m_Children;
  std::erase(s, this);
  // Clamped after the removal, so the largest index is the end of the remaining siblings. With
  // three children SetAsLastSibling passes 3, two remain, and 2 appends.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (m_Parent) SetSiblingIndex(static_cast<int>(m_Parent->m_Children.size()));
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : m_Children) {
    if (c->m_Owner->Name() == head) {
      if (slash == std::string_view::npos) return c;
      // A failed search below one child goes on to the next sibling of the same name.
      if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->m_Parent)
    if (t == &other) return true;
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->m_Parent) t = t->m_Parent;
  return *t;
}

}  // namespace Engine
