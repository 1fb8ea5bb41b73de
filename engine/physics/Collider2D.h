#pragma once
// Base of the 2D trigger colliders. Every collider is a trigger: it never pushes anything,
// it only reports contacts. Each one is a sensor fixture on its own Box2D body that follows
// the object's transform (position, rotation about z, scale) at every physics step.
//
// Contacts reach the components of both objects as OnTriggerEnter2D / Stay2D / Exit2D with
// the other collider. A collider takes part in nothing while it is disabled or its object is
// inactive; disabling it ends its contacts at once, and each contact that had been entered
// sends OnTriggerExit2D to both sides (to the components still active and enabled).
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsWorld;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // Centre of the shape in the object's local space (scaled with it).
  const glm::vec2& Offset() const { return m_Offset; }
  void SetOffset(const glm::vec2& offset);

  // Colliders here are always triggers.
  bool IsTrigger() const { return true; }

  // The object's tag and layer, as gameplay asks the collider it touched.
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;
  int Layer() const;

  // Whether the collider, where it was last synchronised, contains the world point.
  bool OverlapPoint(const glm::vec2& point) const;
  // How far the world point is from the collider's outline where it was last synchronised:
  // 0 inside, infinity while the collider takes part in nothing.
  float Distance(const glm::vec2& point) const;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 protected:
  // Writes the shape for this world scale into the fixture (creating it on the first call).
  // Returns false when the scaled shape is too small to be meaningful; the collider then
  // touches nothing until it grows again.
  virtual bool ApplyShape(b2Body& body, b2Fixture*& fixture, const glm::vec2& scale) = 0;
  // Whether turning the object turns the shape (a centred circle looks the same at any angle).
  virtual bool TurnsWithObject() const { return true; }
  // Subclasses call this when their size or points change.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  glm::vec2 m_Offset{0, 0};

  PhysicsWorld* m_World = nullptr;
  b2Body* m_Body = nullptr;
  b2Fixture* m_Fixture = nullptr;
  int m_WorldIndex = -1;  // slot in the world's list of enabled colliders
  // What the body was last synchronised to.
  glm::vec2 m_SyncedPosition{0, 0};
  float m_SyncedAngle = 0;
  glm::vec2 m_SyncedScale{0, 0};
  int m_SyncedLayer = -1;
  uint32_t m_SyncedVersion = 0;
  bool m_ShapeDirty = true;
  bool m_Collapsed = false;
};

}  // namespace Engine
