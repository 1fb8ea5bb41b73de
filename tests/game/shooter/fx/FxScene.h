#pragma once
// A scene with the game manager and the palette, and helpers to walk the states the way
// GameManager does (previous state, current state, then the event).
#include <gtest/gtest.h>

#include "engine/math/Gradient.h"
#include "game/core/GameManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/SpaceShipData.h"
#include "tests/support/SceneFixture.h"

class FxScene : public SceneFixture {
 protected:
  using State = Vorlaine::Core::State;

  FxScene() {
    game = &scene.CreateObject("GameManager").AddComponent<Vorlaine::Core::GameManager>();
    palette = &scene.CreateObject("DAManager").AddComponent<Vorlaine::Shooter::DAManager>();
  }

  void Go(State from, State to) {
    game->PreviousState = from;
    game->CurrentState = to;
    game->OnStateChanged.Raise(to);
  }

  // A gradient of one colour, told apart by what it evaluates to.
  static Engine::Gradient Solid(const Engine::Color& c) {
    const Engine::GradientColorKey colors[] = {{c, 0}};
    const Engine::GradientAlphaKey alphas[] = {{c.a, 0}};
    return Engine::Gradient(colors, alphas);
  }
  static Engine::Color Shade(int i) { return {0.05f * static_cast<float>(i), 0.5f, 1 - 0.05f * static_cast<float>(i), 1}; }

  // A ship whose every palette colour and gradient is distinct.
  static Vorlaine::Shooter::SpaceShipData Ship(bool negative, int seed = 0) {
    Vorlaine::Shooter::SpaceShipData d;
    d.Index = seed;
    int i = seed * 3;
    d.First_Color = Shade(i++);
    d.Second_Color = Shade(i++);
    d.Third_Color = Shade(i++);
    d.LifeUsedColor = Shade(i++);
    d.LifeColor_Negative = Shade(i++);
    d.LifeUsedColor_Negative = Shade(i++);
    d.FloorColor = Shade(i++);
    for (Engine::Gradient* g : {&d.DashGradient, &d.BulletGradient, &d.GradientApparition_1, &d.GradientApparition_2,
                                &d.GradientApparition_3, &d.GradientApparition_4, &d.GradientApparition_5, &d.GradientHit,
                                &d.EnemyDestroyGradient_1, &d.EnemyDestroyGradient_2, &d.OverheatGradient,
                                &d.OverheatGradient_Negative, &d.RepulsionGradient_1, &d.RepulsionGradient_2,
                                &d.DeathGradient_1, &d.DeathGradient_2, &d.LaserStartGradient, &d.LaserGradient_1,
                                &d.LaserGradient_2})
      *g = Solid(Shade(i++));
    d.UseNegative = negative;
    return d;
  }

  static Engine::Color Of(const Engine::Gradient& g) { return g.Evaluate(0.5f); }

  Vorlaine::Core::GameManager* game = nullptr;
  Vorlaine::Shooter::DAManager* palette = nullptr;
};
