#pragma once
// The trail of one worm segment: every frame it records the segment's pose, and the segment
// behind it replays the oldest pose and removes it. The last segment has nobody behind it, so
// its trail is kept to the most recent poses only (a body part grown on it needs the poses
// of its first 0.2 s): the list never grows during a fight.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace Vorlaine::Shooter {

struct Marker {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
};

class MarkerManager : public Engine::Component {
 public:
  // About four seconds of frames: far more than the follow delay.
  static constexpr size_t MAX_MARKERS = 256;

  std::vector<Marker> m_MarkerList;

  void Awake() override;
  void LateUpdate() override;

  // Empties the trail and records the current pose at once.
  void ClearMarkerList();
  // The oldest pose (the current one if the trail is empty).
  Marker Oldest() const;
  void RemoveOldest();

 private:
  void Record();
};

}  // namespace Vorlaine::Shooter
