/*
 * Copies the chosen ship's colours into one shared palette and tells the listeners. ChangeDA first
 * takes the normal values, then replaces some with negative variants, and raises its events once
 * the palette is complete.
 */
#include "game/shooter/fx/DAManager.h"

#include "engine/core/Log.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Vorlaine::Shooter {

DAManager::DAManager() { Instance = this; }

DAManager::~DAManager() {
  // A newer manager may have taken over Instance already; destroying the older one must not clear
  // it.
  if (Instance == this) Instance = nullptr;
}

void DAManager::ChangeDA(const SpaceShipData& data) {
  FirstColor = data.First_Color;
  SecondColor = data.Second_Color;
  ThirdColor = data.Third_Color;
  LifeUsedColor = data.LifeUsedColor;

  DashGradient = data.DashGradient;
  BulletGradient = data.BulletGradient;
  Apparition_Gradient_1 = data.GradientApparition_1;
  Apparition_Gradient_2 = data.GradientApparition_2;
  Apparition_Gradient_3 = data.GradientApparition_3;
  Apparition_Gradient_4 = data.GradientApparition_4;
  Apparition_Gradient_5 = data.GradientApparition_5;
  GradientHit = data.GradientHit;
  EnemyDestroyGradient_1 = data.EnemyDestroyGradient_1;
  EnemyDestroyGradient_2 = data.EnemyDestroyGradient_2;
  OverheatGradient = data.OverheatGradient;
  RepulsionGradient_1 = data.RepulsionGradient_1;
  RepulsionGradient_2 = data.RepulsionGradient_2;
  DeathGradient_1 = data.DeathGradient_1;
  DeathGradient_2 = data.DeathGradient_2;
  LaserGradient_1 = data.LaserGradient_1;
  LaserGradient_2 = data.LaserGradient_2;
  LaserStartGradient = data.LaserStartGradient;
  FloorColor = data.FloorColor;

  // Set on every load, so that choosing a normal ship after a negative one switches the mode off
  // again.
  NegativeColor = data.UseNegative;
  if (data.UseNegative) {
    // NegativeLifeColor is only read in negative mode, so a normal ship leaves it alone.
    NegativeLifeColor = data.LifeColor_Negative;
    // Replaces the normal value copied above, so this block has to stay after the plain copies.
    LifeUsedColor = data.LifeUsedColor_Negative;
    OverheatGradient = data.OverheatGradient_Negative;
    OnNegativeColor.Raise();
  }
  Engine::Log::Info("DAManager", "palette of ship {} loaded{}", data.Index, data.UseNegative ? " (negative)" : "");
  // Raised last, because listeners read the palette straight from this object and would otherwise
  // see a mix of two ships.
  OnColorChanged.Raise();
}

}  // namespace Vorlaine::Shooter
