/*
 * Forwards static physics calls to the active scene's PhysicsWorld and keeps no state of its own.
 * The world is looked up on every call; without a scene or a world, queries come back empty and
 * SyncTransforms does nothing.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
PhysicsWorld* ActiveWorld() {
  Scene* scene = Scene::Active();
  return scene ? PhysicsWorld::Find(*scene) : nullptr;
}
}  // namespace

int Physics2D::OverlapCircleAll(const glm::vec2& center, float radius, std::span<Collider2D*> results,
                                uint32_t layerMask) {
  PhysicsWorld* world = ActiveWorld();
  return world ? world->OverlapCircle(center, radius, results, layerMask) : 0;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const glm::vec2& center, float radius, uint32_t layerMask) {
  std::vector<Collider2D*> found;
  PhysicsWorld* world = ActiveWorld();
  if (!world) return found;
  // Grow the buffer until the answer fits in it.
  for (size_t capacity = 16;; capacity *= 4) {
    found.resize(capacity);
    const int n = world->OverlapCircle(center, radius, found, layerMask);
    // A full buffer may hide further hits, so only a count below capacity ends the loop: exactly
    // 16 hits fill the first buffer and are asked for again with 64.
    if (size_t(n) < capacity) {
      found.resize(size_t(n));
      return found;
    }
  }
}

RaycastHit2D Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                uint32_t layerMask) {
  PhysicsWorld* world = ActiveWorld();
  return world ? world->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Unlike the queries, this adds a world when the scene has none, so the setting has somewhere to
  // live.
  if (Scene* scene = Scene::Active()) PhysicsWorld::Of(*scene).IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* world = ActiveWorld();
  return world && world->GetIgnoreLayerCollision(layerA, layerB);
}

void Physics2D::SyncTransforms() {
  if (PhysicsWorld* world = ActiveWorld()) world->SyncTransforms();
}

}  // namespace Engine
