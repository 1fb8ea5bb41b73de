#pragma once
// What the busiest-scene benchmarks share: a crowd of wave enemies kept at its size as
// they die, sent in from the arena's edge, while the ship circles the arena through its
// movement joystick, spared what touches it; and the warm-up's busiest moment.
#include <glm/geometric.hpp>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace BusyArena {

using Vorlaine::Module::Pooling::PoolManager;
using Vorlaine::Module::Pooling::PoolType;

inline constexpr float FRAME = 1.0f / 60.0f;

struct Crowd {
  PoolType type;
  int alive;
};

inline int Busy(PoolType type) { return PoolManager::Instance->PoolField(type)->BusyCount(); }

class Reinforcements : public Engine::Component {
 public:
  static constexpr float TURN_RATE = 1.5f;  // radians per second: a circle of about 6 units

  std::span<const Crowd> m_Crowd;

  void Update() override {
    m_Angle += TURN_RATE * FRAME;
    auto& stick = *Vorlaine::Shooter::InputManager::Instance->m_MovementJoystick;
    stick.AnchorOnScreen({480, 540});
    stick.MoveTo(glm::vec2(480, 540) + glm::vec2(-std::sin(m_Angle), std::cos(m_Angle)) * stick.m_MaxRadius);
    Vorlaine::Shooter::PlayerBehaviour::Instance->m_Invincible = true;
    for (const Crowd& c : m_Crowd) {
      while (Busy(c.type) < c.alive) {
        Engine::GameObject* enemy = PoolManager::Instance->PoolTake(c.type);
        if (!enemy) return;
        const glm::vec2 edge = glm::normalize(Engine::Random::OnUnitCircle()) * glm::vec2(11, 5.5f);
        enemy->GetTransform().SetPosition(glm::vec3(edge, 0));
      }
    }
  }

 private:
  float m_Angle = 0;
};

// Some lists keep the size of the busiest moment they have met: Box2D's buffer of candidate
// pairs (the crowd piles up on the ship now and then, each time a little higher) and the
// sound manager's queue of each sound's live instances (up to the sound's cap). The warm-up
// meets those moments once: everything of `piled` on one spot, every sound of `sounds` at
// its cap.
inline void BusiestMoment(Engine::Scene& scene, std::span<const PoolType> piled, std::span<const Vorlaine::Shooter2D::AudioEvents> sounds) {
  for (const auto sound : sounds)
    for (int i = 0; i < 10; ++i) Vorlaine::Module::Audio::AudioManager::Play(sound);
  std::vector<Engine::Transform*> crowd;
  for (PoolType t : piled)
    for (Engine::Transform* copy : PoolManager::Instance->PoolField(t)->GetTransform().Children())
      if (copy->GetGameObject().ActiveSelf()) crowd.push_back(copy);
  const glm::vec3 spot = Vorlaine::Shooter::PlayerBehaviour::Instance->GetTransform().Position();
  for (Engine::Transform* t : crowd) t->SetPosition(spot);
  scene.Frame(FRAME);
}

}  // namespace BusyArena
