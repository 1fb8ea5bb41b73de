#pragma once
// The camera rig: every run starts zoomed in three times and zooms out after 1 s; the
// player's death zooms onto the ship; a boss entrance punches the zoom. All zooms go
// through the HorizontalFOVLock on the camera below the rig. The rig itself sits at the
// origin; the camera's depth is the child's own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/State.h"

namespace Engine {
class Camera;
}

namespace Vorlaine::Shooter {

class HorizontalFOVLock;

class CameraManager : public Engine::Component {
 public:
  static inline CameraManager* Instance = nullptr;

  static constexpr float ZOOM_IN_FACTOR = 3;
  static constexpr float RUN_ZOOM_DELAY = 1;
  static constexpr float RUN_ZOOM_DURATION = 0.6f;
  static constexpr float DEATH_DELAY = 0.3f;
  static constexpr float DEATH_ZOOM_DURATION = 1;
  static constexpr float DEATH_MOVE_DURATION = 0.6f;
  static constexpr float BOSS_ZOOM_FACTOR = 1.2f;
  static constexpr float BOSS_PUNCH_DURATION = 0.1f;
  static constexpr float BOSS_BACK_DELAY = 1.2f;
  static constexpr float BOSS_BACK_DURATION = 0.6f;

  CameraManager();
  ~CameraManager() override;

  Engine::Ref<Engine::Camera> m_Camera;
  Engine::Ref<HorizontalFOVLock> m_FOV_Lock;
  float m_DefaultSize = 0;
  Engine::Tween m_Tween;

  void Start() override;

  void Behave(Core::State state);
  void DeathAnimation();
  void BossApparitionEffect();

 private:
  // Tweens the lock's HorizontalSize; an inactive handle when there is no lock.
  Engine::Tween ZoomTo(float size, float duration);
};

}  // namespace Vorlaine::Shooter
