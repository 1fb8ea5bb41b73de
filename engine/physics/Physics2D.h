#pragma once
// Scene queries on the active scene's physics world.
//   Physics2D::OverlapCircleAll(center, radius, 1u << 8)
//   Physics2D::Raycast(origin, direction, 30, 1u << 10)
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <span>
#include <vector>

#include "engine/physics/RaycastHit2D.h"

namespace Engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
  static constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

  // Writes up to results.size() colliders into the caller's buffer; returns how many.
  static int OverlapCircleAll(const glm::vec2& center, float radius, std::span<Collider2D*> results,
                              uint32_t layerMask = AllLayers);
  // Convenience form that returns the colliders (it allocates; hot paths use the buffer).
  static std::vector<Collider2D*> OverlapCircleAll(const glm::vec2& center, float radius,
                                                   uint32_t layerMask = AllLayers);
  static RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              uint32_t layerMask = AllLayers);

  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static void SyncTransforms();
};

}  // namespace Engine
