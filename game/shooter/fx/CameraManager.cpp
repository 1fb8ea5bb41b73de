/*
 * Drives the camera zoom and the rig's position through a run. Start records the lock's normal
 * size and subscribes to the player's death and to state changes; Behave resets the rig for a new
 * run, and DeathAnimation moves it to the ship. Zooms are built by ZoomTo from the recorded size,
 * so they do not add up over several runs.
 */
#include "game/shooter/fx/CameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/shooter/fx/HorizontalFOVLock.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter {

using Core::State;

CameraManager::CameraManager() { Instance = this; }

CameraManager::~CameraManager() {
  if (Instance == this) Instance = nullptr;
}

void CameraManager::Start() {
  m_Camera = Engine::Camera::Main();
  m_FOV_Lock = GetGameObject().GetComponentInChildren<HorizontalFOVLock>();
  // The base of every zoom, so it must be read before anything changes the lock. With a size of
  // 30, a run starts at 30 / 3 = 10 and a boss punch reaches 30 * 1.2 = 36.
  if (HorizontalFOVLock* lock = m_FOV_Lock.Get()) m_DefaultSize = lock->HorizontalSize();
  else Engine::Log::Warning("CameraManager", "no HorizontalFOVLock below \"{}\"; the camera will not zoom", GetGameObject().Name());

  if (PlayerBehaviour::Instance) Listen(PlayerBehaviour::Instance->OnPlayerDead, [this] { DeathAnimation(); });
  else Engine::Log::Warning("CameraManager", "no PlayerBehaviour in the scene; no death zoom");
  if (Core::GameManager::Instance) Listen(Core::GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
  else Engine::Log::Warning("CameraManager", "no GameManager in the scene; runs start unzoomed");
}

Engine::Tween CameraManager::ZoomTo(float size, float duration) {
  HorizontalFOVLock* lock = m_FOV_Lock.Get();
  if (!lock) return {};
  return Engine::Tweens::To(
      *lock, [lock] { return lock->HorizontalSize(); }, [lock](float v) { lock->SetHorizontalSize(v); }, size, duration);
}

void CameraManager::Behave(State state) {
  if (state == State::PAUSE) return;
  // Resuming, or going on from the tutorial, is the same run: no new zoom.
  const State previous = Core::GameManager::Instance ? Core::GameManager::Instance->PreviousState : State::MENU;
  if (previous == State::INGAME || previous == State::TUTORIAL || previous == State::PAUSE) return;
  if (state != State::TUTORIAL && state != State::INGAME) return;

  if (Engine::Camera* camera = m_Camera.Get()) {
    // Tweens left from the last run are stopped before the values are set; otherwise a running one
    // would overwrite them on its next step.
    Engine::DOKill(*camera);
    Engine::DOKill(camera->GetTransform());
  }
  if (HorizontalFOVLock* lock = m_FOV_Lock.Get()) {
    Engine::DOKill(*lock);
    lock->SetHorizontalSize(m_DefaultSize / ZOOM_IN_FACTOR);
  }
  m_Tween.Kill();
  m_Tween = ZoomTo(m_DefaultSize, RUN_ZOOM_DURATION).SetEase(Engine::Ease::OutBack).SetDelay(RUN_ZOOM_DELAY);

  Engine::Transform& rig = GetTransform();
  Engine::DOKill(rig);
  // Undoes the move of DeathAnimation, which leaves the rig over the place where the ship died.
  rig.SetLocalPosition(glm::vec3(0));
  rig.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void CameraManager::DeathAnimation() {
  Engine::Transform& rig = GetTransform();
  // The rig keeps its own depth and follows the ship only in x and y.
  const float z = rig.Position().z;
  m_Tween.Kill();
  m_Tween = ZoomTo(m_DefaultSize / ZOOM_IN_FACTOR, DEATH_ZOOM_DURATION).SetEase(Engine::Ease::OutBack).SetDelay(DEATH_DELAY);
  if (!PlayerBehaviour::Instance) return;
  const glm::vec3 ship = PlayerBehaviour::Instance->GetTransform().Position();
  Engine::DOMove(rig, glm::vec3(ship.x, ship.y, z), DEATH_MOVE_DURATION).SetEase(Engine::Ease::Linear).SetDelay(DEATH_DELAY);
}

void CameraManager::BossApparitionEffect() {
  // Both tweens are created at once, so their times share one start: the punch is done at 0.1 s,
  // the size holds until 1.2 s and is back to normal at 1.8 s. Only the return is kept in m_Tween.
  ZoomTo(m_DefaultSize * BOSS_ZOOM_FACTOR, BOSS_PUNCH_DURATION).SetEase(Engine::Ease::OutBack);
  m_Tween = ZoomTo(m_DefaultSize, BOSS_BACK_DURATION).SetEase(Engine::Ease::OutBack).SetDelay(BOSS_BACK_DELAY);
}

}  // namespace Vorlaine::Shooter
