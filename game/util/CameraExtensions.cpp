/*
 * Maps layer names to mask bits through one table shared by all cameras, and converts between
 * horizontal and vertical view sizes using the camera's current aspect.
 */
#include "game/util/CameraExtensions.h"

#include <array>
#include <stdexcept>

namespace Vorlaine {
namespace {

std::array<std::string, 32>& LayerNames() {
  // The position in the list is the layer index, so the empty string at 3 keeps "Water" at 4.
  // Entries past "UI" start out empty.
  static std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return names;
}

}  // namespace

void CameraExtensions::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) throw std::out_of_range("layer: " + std::to_string(layer) + " is outside 0..31");
  LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

int CameraExtensions::NameToLayer(std::string_view name) {
  const auto& names = LayerNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
  return -1;
}

uint32_t CameraExtensions::LayerBit(std::string_view maskName) {
  // Without this check an empty name would be looked up as unknown and change bit 31. A known name
  // such as "UI", index 5, gives 1 << 5 = 32.
  if (maskName.empty()) throw std::invalid_argument("maskName: a layer name is required");
  // Shift counts wrap at 32, so -1 lands on the top bit.
  return 1u << (static_cast<uint32_t>(NameToLayer(maskName)) & 31u);
}

glm::vec2 CameraExtensions::GetNormalizedScreenPosition(const Engine::CameraProjection& c, const glm::vec3& position) {
  const glm::vec3 screen = c.WorldToScreenPoint(position);
  const glm::vec2 pixels(c.PixelSize());
  return {screen.x / pixels.x, screen.y / pixels.y};
}

// The result holds for the aspect at the time of the call; after a resize it must be set again to
// keep the width.
void CameraExtensions::SetHorizontalFOV(Engine::CameraProjection& c, float fov) {
  c.SetFieldOfView(Engine::CameraProjection::HorizontalToVerticalFieldOfView(fov, c.Aspect()));
}

void CameraExtensions::SetHorizontalOrthographicSize(Engine::CameraProjection& c, float size) {
  // Orthographic size is half the height, so a half-width of 8 at 16:9 becomes 4.5.
  c.SetOrthographicSize(size / c.Aspect());
}

glm::vec3 CameraExtensions::GetWorldPositionOnPlane(const Engine::CameraProjection& c, const glm::vec3& screenPosition,
                                                    float distanceFromCamera) {
  // A screen point's z is its distance along the camera's forward axis: the plane's.
  return c.ScreenToWorldPoint({screenPosition.x, screenPosition.y, distanceFromCamera});
}

}  // namespace Vorlaine
