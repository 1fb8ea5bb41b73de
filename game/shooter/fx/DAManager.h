#pragma once
// The palette of the ship chosen last: three main colours, life colours, the floor colour,
// the particle gradients and the negative-mode flag. Visual components read it when they
// are enabled, started or told (OnColorChanged); it changes only through ChangeDA.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace Vorlaine::Shooter {

struct SpaceShipData;

class DAManager : public Engine::Component {
 public:
  static inline DAManager* Instance = nullptr;

  DAManager();
  ~DAManager() override;

  bool NegativeColor = false;
  Engine::Color FirstColor = Engine::Color::white;
  Engine::Color SecondColor = Engine::Color::white;
  Engine::Color ThirdColor = Engine::Color::white;
  Engine::Color NegativeLifeColor = Engine::Color::white;
  Engine::Color LifeUsedColor = Engine::Color::white;

  // Raised after every palette change.
  Engine::Event<> OnColorChanged;
  // Raised when a negative palette is loaded, before OnColorChanged.
  Engine::Event<> OnNegativeColor;

  Engine::Gradient DashGradient, BulletGradient;
  Engine::Gradient Apparition_Gradient_1, Apparition_Gradient_2, Apparition_Gradient_3, Apparition_Gradient_4,
      Apparition_Gradient_5;
  Engine::Gradient GradientHit;
  Engine::Gradient EnemyDestroyGradient_1, EnemyDestroyGradient_2;
  Engine::Gradient OverheatGradient;
  Engine::Gradient RepulsionGradient_1, RepulsionGradient_2;
  Engine::Gradient DeathGradient_1, DeathGradient_2;
  Engine::Gradient LaserStartGradient, LaserGradient_1, LaserGradient_2;
  Engine::Color FloorColor = Engine::Color::black;

  // Loads a ship's palette, with its negative variants when the ship uses them.
  void ChangeDA(const SpaceShipData& data);
};

}  // namespace Vorlaine::Shooter
