/*
 * Keeps one skill object under m_Parent and swaps it as waves begin. Start subscribes to the wave
 * and end-of-overheat events and delays the first skill; the wave handler turns certain wave
 * numbers into an index, and CreateNewOverheatPower replaces the object with the template at that
 * index. A wave without a case leaves the held skill in place.
 */
#include "game/shooter/player/overwhelm/OverheatSkill_Legacy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter {

void OverheatSkill_Legacy::Start() {
  if (EnemyManager::Instance) m_OnNewWave = EnemyManager::Instance->OnNewWave.Subscribe([this](int wave) { ChangeOverheatSkill(wave); });
  if (PlayerBehaviour::Instance) m_OnEndOverHeat = PlayerBehaviour::Instance->OnEndOverHeat.Subscribe([this] { StopOverwhelmSkill(); });
  Invoke("Init", INIT_DELAY, [this] { Init(); });
}

void OverheatSkill_Legacy::OnDestroy() {
  // Both handlers capture this, so they must be disconnected before the component goes.
  m_OnNewWave.Disconnect();
  m_OnEndOverHeat.Disconnect();
}

void OverheatSkill_Legacy::ChangeOverheatSkill(int waveCount) {
  switch (waveCount) {
    case 4: CreateNewOverheatPower(1); break;
    case 7: CreateNewOverheatPower(2); break;
    case 10: CreateNewOverheatPower(3); break;
    case 13: CreateNewOverheatPower(4); break;
    default: break;
  }
}

void OverheatSkill_Legacy::CreateNewOverheatPower(int index) {
  const size_t i = static_cast<size_t>(index);
  Engine::Transform* parent = m_Parent.Get();
  // Checked before anything is destroyed: with four templates (0 to 3), wave 13 asks for index 4
  // and is turned away here.
  if (!parent || i >= m_OverHeatSkills.size()) {
    Engine::Log::Error("OverheatSkill_Legacy", "no skill {} to hold: the held skill stays", index);
    return;
  }
  // Child 0 is taken to be the held skill, so nothing else may sit ahead of it under m_Parent.
  if (parent->ChildCount() > 0) GetScene().Destroy(parent->GetChild(0)->GetGameObject());
  Module::Audio::AudioManager::Play(Shooter2D::AudioEvents::Legacy);
  GetScene().Instantiate(m_OverHeatSkills[i], GetTransform().Position(), glm::quat(1, 0, 0, 0), parent);
  if (i < m_ParticleSystem.size())
    if (Engine::ParticleSystem* burst = m_ParticleSystem[i].Get()) burst->Play();
}

}  // namespace Vorlaine::Shooter
