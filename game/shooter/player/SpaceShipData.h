#pragma once
// The configuration record of one playable ship: identity and shop data, the numbers of its
// run (lives, dashes, speed, fire rate, overheat), its bullet kind and sounds, music, palette,
// waves and par times. Authored in assets/ships/*.json (see SpaceShipDataLoader); read-only
// at run time. Defaults are those of a freshly created record.
//
// Two fields are filled by the content code rather than from the ship file:
//   OverheatSkillName -> OverheatSkill (the overwhelm skill's template)
//   Waves             <- assets/waves/<Index>_<name>.json (see WaveLoader)
// Visual, the ship's look, is a vector shape described in the file itself.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/Sprite.h"
#include "game/module/audio/AudioEvents.h"
#include "game/module/pooling/PoolType.h"

namespace Vorlaine::Shooter {

struct SpaceShipData {
  static constexpr int SHIP_COUNT = 6;

  int32_t Index = 0;
  Shooter2D::AudioEvents BGM = Shooter2D::AudioEvents::None;
  std::string BGM_Name;
  std::string BGM_Author;
  Shooter2D::AudioEvents BulletAudio = Shooter2D::AudioEvents::None;
  int32_t Cost = 500;
  bool UnlockWithCurrency = true;
  int32_t DashCount = 3;
  int32_t LifeCount = 3;
  float Speed = 9;
  std::string SpaceShipName_ENG = "Vanilla";
  std::string SpaceShipName_FRA = "Vanilla";
  std::string SpaceShipOverheatName_FRA = "Vanilla";
  std::string SpaceShipOverheatName_ENG = "Vanilla";
  std::string SpaceShipDescriptionOverHeat_ENG = "Lorem Ippsum";
  std::string SpaceShipDescriptionOverHeat_FRA = "Lorem Ippsum";
  float ShootBulletShakeDuration = 0.1f;
  float ShootBulletShakeStrength = 0.1f;
  float OverheatPerShoot = 0.03f;
  float OverheatDuration = 5;
  float ShootCooldown = 0.07f;
  Module::Pooling::PoolType BulletType = Module::Pooling::PoolType::BULLET_DEFAULT;
  Engine::Sprite Visual;
  Engine::ObjectTemplate OverheatSkill;
  std::string OverheatSkillName;
  Engine::Color First_Color{0, 0, 0, 0};
  Engine::Color Second_Color{0, 0, 0, 0};
  Engine::Color Third_Color{0, 0, 0, 0};
  Engine::Color LifeUsedColor{0, 0, 0, 0};
  Engine::Color LifeColor_Negative{0, 0, 0, 0};
  Engine::Color LifeUsedColor_Negative{0, 0, 0, 0};
  Engine::Gradient DashGradient;
  Engine::Gradient BulletGradient;
  Engine::Gradient GradientApparition_1;
  Engine::Gradient GradientApparition_2;
  Engine::Gradient GradientApparition_3;
  Engine::Gradient GradientApparition_4;
  Engine::Gradient GradientApparition_5;
  Engine::Color FloorColor{0, 0, 0, 1};
  Engine::Gradient GradientHit;
  Engine::Gradient EnemyDestroyGradient_1;
  Engine::Gradient EnemyDestroyGradient_2;
  Engine::Gradient OverheatGradient;
  Engine::Gradient OverheatGradient_Negative;
  Engine::Gradient RepulsionGradient_1;
  Engine::Gradient RepulsionGradient_2;
  Engine::Gradient DeathGradient_1;
  Engine::Gradient DeathGradient_2;
  Engine::Gradient LaserStartGradient;
  Engine::Gradient LaserGradient_1;
  Engine::Gradient LaserGradient_2;
  // The wave templates of a run, in order; each builds a WaveInfo root with its WavePart
  // children.
  std::vector<Engine::ObjectTemplate> Waves;
  float TimePerWave = 10;
  float BossTime = 66;
  int32_t TimeToGetFastAchievement = 150;
  bool UseNegative = false;
};

}  // namespace Vorlaine::Shooter
