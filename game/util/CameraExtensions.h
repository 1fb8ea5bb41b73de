#pragma once
// Camera helpers: culling-mask edits by layer name, normalized screen positions, horizontal
// field of view and orthographic size (so a view keeps its width on any aspect ratio), and
// the world point under a screen point at a given depth.
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/CameraProjection.h"

namespace Vorlaine {

class CameraExtensions {
 public:
  CameraExtensions() = delete;

  // Layer names by index; the engine's built-in ones are preset, the game may name more.
  static void SetLayerName(int layer, std::string name);
  // The layer's index, or -1 for an unknown name.
  static int NameToLayer(std::string_view name);

  // Culling masks are read and written through the camera's CullingMask / SetCullingMask.
  // The bit is 1 << (index mod 32), so an unknown name (-1) is bit 31; an empty name throws
  // std::invalid_argument.
  template <class Camera>
  static void AddCulling(Camera& c, std::string_view maskName) {
    c.SetCullingMask(c.CullingMask() | LayerBit(maskName));
  }
  template <class Camera>
  static void RemoveCulling(Camera& c, std::string_view maskName) {
    c.SetCullingMask(c.CullingMask() & ~LayerBit(maskName));
  }

  // The screen point of a world position over the camera's pixel size: 0..1 inside the view.
  static glm::vec2 GetNormalizedScreenPosition(const Engine::CameraProjection& c, const glm::vec3& position);
  // Sets the vertical field of view that gives this horizontal one (degrees) at the aspect.
  static void SetHorizontalFOV(Engine::CameraProjection& c, float fov);
  // Sets the orthographic size that shows `size` half-widths across.
  static void SetHorizontalOrthographicSize(Engine::CameraProjection& c, float size);
  // Where the ray through a screen point meets the plane facing the camera
  // `distanceFromCamera` along its forward axis.
  static glm::vec3 GetWorldPositionOnPlane(const Engine::CameraProjection& c, const glm::vec3& screenPosition,
                                           float distanceFromCamera);

 private:
  static uint32_t LayerBit(std::string_view maskName);
};

}  // namespace Vorlaine
