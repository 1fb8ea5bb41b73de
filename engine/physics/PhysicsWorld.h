#pragma once
// The scene's 2D physics: a Box2D world of trigger bodies, stepped once per fixed step.
// Each step moves every body to its transform, steps Box2D, then delivers the contacts:
// enter on the step a contact begins, stay on every later step while it lasts, exit when it
// ends (in Box2D's order of discovery, stays last). Callbacks may enable, disable, take from
// pools and return to them freely: a contact that ends during delivery queues its exit after
// the event being delivered, and pending enters and stays of a contact that has ended are
// dropped (an enter that was never delivered is never followed by an exit).
//
// Layers: every object is on a layer 0..31; all layers meet by default and
// IgnoreLayerCollision removes a pair. Colliders on the same object never meet.
//
// Delivery does not allocate: contact events go to buffers kept between steps.
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <memory>
#include <span>

#include "engine/core/Scene.h"
#include "engine/physics/RaycastHit2D.h"

class b2Contact;

namespace Engine {

class Collider2D;

class PhysicsWorld final : public SceneSystem {
 public:
  static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

  PhysicsWorld();
  ~PhysicsWorld() override;

  // The scene's world, added on first use.
  static PhysicsWorld& Of(Scene& scene);
  static PhysicsWorld* Find(const Scene& scene);

  void OnFixedStep() override;

  // Moves every enabled body to its object's transform now. Queries call it first, so they
  // see objects where they are, not where the last step left them.
  void SyncTransforms();

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Colliders overlapping the circle whose layer is in layerMask; writes up to
  // results.size() of them and returns how many it wrote.
  int OverlapCircle(const glm::vec2& center, float radius, std::span<Collider2D*> results,
                    uint32_t layerMask = ALL_LAYERS);
  // The closest collider along the ray within distance whose layer is in layerMask. A ray
  // that starts inside a collider hits it at distance 0 with the normal facing back along
  // the ray.
  RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction,
                       float distance = std::numeric_limits<float>::infinity(), uint32_t layerMask = ALL_LAYERS);

  // Enabled colliders and touching contacts, for tests and the profiler.
  int ColliderCount() const;
  int TouchingContactCount() const;

 private:
  friend class Collider2D;
  struct Impl;

  void Enable(Collider2D& c);
  void Disable(Collider2D& c);
  void Release(Collider2D& c);
  void Sync(Collider2D& c);

  bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;
  void OnBeginContact(b2Contact* contact);
  void OnEndContact(b2Contact* contact);
  void Drain();

  std::unique_ptr<Impl> m;
};

}  // namespace Engine
