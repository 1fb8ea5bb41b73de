// The ship's own effects in the colours of the ship flown: its hit, death and dash bursts
// show the gradients and colours of its record, ship after ship in one scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "support/GameSceneFixture.h"

namespace {

using Engine::Color;
using Engine::Gradient;
using Engine::ParticleSystem;
using Vorlaine::Shooter::SpaceShipData;

bool SameColor(const Color& a, const Color& b) {
  constexpr float TOLERANCE = 1e-4f;
  return std::abs(a.r - b.r) < TOLERANCE && std::abs(a.g - b.g) < TOLERANCE && std::abs(a.b - b.b) < TOLERANCE &&
         std::abs(a.a - b.a) < TOLERANCE;
}

// Two gradients that give the same colour all along a particle's life.
bool SameGradient(const Gradient& a, const Gradient& b) {
  for (int i = 0; i <= 20; ++i)
    if (!SameColor(a.Evaluate(i / 20.0f), b.Evaluate(i / 20.0f))) return false;
  return true;
}

bool Between(float v, float a, float b) { return v >= std::min(a, b) - 1e-4f && v <= std::max(a, b) + 1e-4f; }

// A colour drawn between two others, channel by channel.
bool ColorBetween(const Color& c, const Color& a, const Color& b) {
  return Between(c.r, a.r, b.r) && Between(c.g, a.g, b.g) && Between(c.b, a.b, b.b) && Between(c.a, a.a, b.a);
}

class ShipEffectColoursTest : public GameSceneFixture {
 protected:
  // The particle systems of the live effect called `name`.
  std::vector<ParticleSystem*> Effect(const char* name) {
    std::vector<ParticleSystem*> systems;
    const Engine::GameObject* effect = scene.Find(name);
    EXPECT_NE(effect, nullptr) << name;
    if (effect) effect->GetComponentsInChildren<ParticleSystem>(systems);
    return systems;
  }

  static int ShowingGradient(const std::vector<ParticleSystem*>& systems, const Gradient& gradient) {
    int count = 0;
    for (ParticleSystem* ps : systems)
      if (ps->ColorOverLifetime().enabled && SameGradient(ps->ColorOverLifetime().color, gradient)) ++count;
    return count;
  }

  // Systems whose particles are born in colours drawn between the ship's first and second
  // colours; each one's particles are checked.
  static int SparksBetween(const std::vector<ParticleSystem*>& systems, const SpaceShipData& record) {
    int count = 0;
    const Color& first = record.First_Color;
    const Color& second = record.Second_Color;
    for (ParticleSystem* ps : systems) {
      const Engine::ColorRange& start = ps->Main().startColor;
      if (!start.randomBetweenTwoColors || start.min != first || start.max != second) continue;
      const std::string& name = ps->GetGameObject().Name();
      EXPECT_GT(ps->ParticleCount(), 0) << name << " has burst";
      for (const auto& particle : ps->Simulation().Particles())
        EXPECT_TRUE(ColorBetween(particle.color, first, second)) << name;
      ++count;
    }
    return count;
  }
};

TEST_F(ShipEffectColoursTest, HitDeathAndDashBurstsTakeTheFlownShipsPalette) {
  for (int index = 0; index < static_cast<int>(content.ships.size()); ++index) {
    const SpaceShipData& record = content.ships[index];
    SCOPED_TRACE(record.SpaceShipName_ENG);
    StartRun(index);
    Step(1.2f);

    HoldMovement({1, 0});
    input().Dash();
    StepFrames(2);
    ReleaseMovement();
    EXPECT_GE(ShowingGradient(Effect("DashEffect"), record.DashGradient), 1);

    Step(0.5f);  // the dash's invincibility is over
    ship().m_LifePoints = 1;
    Engine::GameObject& enemy = SpawnHostile(shipPosition());
    Step(0.1f);  // the grace window, then the hit that costs the last life
    ASSERT_EQ(ship().LifePoints(), 0);
    const std::vector<ParticleSystem*> hit = Effect("Repulsion");
    EXPECT_EQ(ShowingGradient(hit, record.RepulsionGradient_1), 1);
    EXPECT_EQ(ShowingGradient(hit, record.RepulsionGradient_2), 1);
    const std::vector<ParticleSystem*> death = Effect("ShipDeath");
    EXPECT_EQ(ShowingGradient(death, record.DeathGradient_1), 1);
    EXPECT_EQ(ShowingGradient(death, record.DeathGradient_2), 1);
    EXPECT_EQ(SparksBetween(death, record), 4);

    scene.Destroy(enemy);
    Step(2.5f);  // the lost run ends; the effects of this ship are gone
    ASSERT_EQ(game().CurrentState, Vorlaine::Core::State::RESULT);
    game().Menu();
    StepFrames(2);
  }
}

}  // namespace
