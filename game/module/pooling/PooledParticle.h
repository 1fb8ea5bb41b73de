#pragma once
// A pooled one-shot effect: when taken it plays its particle system after a delay, then
// returns itself to its pool after a fixed time. Returned early (or deactivated with its
// parent), it cancels whatever it had scheduled, so it never plays late.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/module/pooling/PoolType.h"

namespace Vorlaine::Module::Pooling {

class PooledParticle : public Engine::Component {
 public:
  PoolType m_PoolType = PoolType::FX_PLAYER_BULLET;
  float m_DelayBeforePlay = 0;
  float m_Duration = 4;
  Engine::Ref<Engine::ParticleSystem> m_PS;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Play();
  void Return();
};

}  // namespace Vorlaine::Module::Pooling
