/*
 * Keeps a segment's recent poses in a queue, oldest at the front and newest at the back.
 */
#include "game/shooter/bosses/MarkerManager.h"

#include "engine/core/GameObject.h"

namespace Vorlaine::Shooter {

void MarkerManager::Awake() { m_MarkerList.reserve(MAX_MARKERS); }

// After the frame's moves and tweens: the pose the segment ends the frame in.
void MarkerManager::LateUpdate() { Record(); }

void MarkerManager::Record() {
  // Dropping the oldest pose before adding one keeps the list within the 256 places reserved in
  // Awake.
  if (m_MarkerList.size() >= MAX_MARKERS) m_MarkerList.erase(m_MarkerList.begin());
  const Engine::Transform& t = GetTransform();
  m_MarkerList.push_back({t.Position(), t.Rotation()});
}

void MarkerManager::ClearMarkerList() {
  m_MarkerList.clear();
  // Leaves one pose, so the trail restarts from where the segment is now.
  Record();
}

Marker MarkerManager::Oldest() const {
  if (m_MarkerList.empty()) return {GetTransform().Position(), GetTransform().Rotation()};
  return m_MarkerList.front();
}

void MarkerManager::RemoveOldest() {
  if (!m_MarkerList.empty()) m_MarkerList.erase(m_MarkerList.begin());
}

}  // namespace Vorlaine::Shooter
