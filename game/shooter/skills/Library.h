#pragma once
// The gameplay modifiers of a run. Skills, overwhelm skills and bosses write them; the ship,
// bullets, enemies, HUD, grading and the result screen read them whenever they need a value,
// so nothing keeps a copy.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/State.h"

namespace Vorlaine::Shooter {
class NegativeColors;
}

namespace Vorlaine::Shooter::Skills {

class Library : public Engine::Component {
 public:
  static inline Library* Instance = nullptr;

  // The arena's bounds: x and y from minimum to maximum.
  static constexpr glm::vec2 ARENA_X{-12, 12};
  static constexpr glm::vec2 ARENA_Y{-6.5f, 6.5f};
  // How far inside the arena the centre of the ship or of an enemy stays.
  static constexpr float BODY_MARGIN = 0.5f;

  Library();
  ~Library() override;

  bool SuperShot = false;
  int MaxWave = 15;
  int DamageTook = 0;
  float EnemySpeed = 1;
  float EnemyRotation = 1;
  glm::vec2 ClampX = ARENA_X;
  glm::vec2 ClampY = ARENA_Y;
  bool Immortal = false;
  bool CanPause = true;
  float ShootRate = 0;
  float ImmortalDelay = 0;
  float FreeDashChance = 0;
  bool OverheatSuperShot = false;
  float CurrencyBonus = 0;
  Engine::Ref<NegativeColors> NegativeColor;
  bool BossKilled = false;

  void Start() override;

  // The scene's arena (ClampX, ClampY): everything that keeps to it or draws it reads it
  // here. Before the scene has a Library, the arena it starts with.
  static glm::vec2 ArenaX();
  static glm::vec2 ArenaY();
  // The ranges the centre of the ship or of an enemy keeps to: the arena, BODY_MARGIN inside.
  static glm::vec2 BodyRangeX();
  static glm::vec2 BodyRangeY();

  // Opens a double-damage window of `duration` seconds; each call restarts it.
  void EnableSuperShot(float duration);
  void DisableSuperShot() { SuperShot = false; }
  // The screen inversion follows 0.6 s later.
  void EnableNegative();
  void DisableNegative();
  void _EnableNegative();
  void _DisableNegative();
  void ComputeDamage();
  void Behave(Core::State state);

  static constexpr float NEGATIVE_DELAY = 0.6f;
};

}  // namespace Vorlaine::Shooter::Skills
