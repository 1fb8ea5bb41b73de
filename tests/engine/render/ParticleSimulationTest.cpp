/*
 * Steps particle systems by hand at 60 frames a second and checks emission, lifetimes, play state,
 * simulation space and random start values, then how particles are tinted when drawn. Tests set
 * the modules first, start with Play or spawn directly with Emit, and let Advance call Update.
 * Fixed seeds make the random values repeat. Many tests use Quiet, whose particles neither move
 * nor expire during the test unless it changes that, so counts and positions can be worked out
 * exactly.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "engine/render/ParticleSimulation.h"

using namespace Engine;

namespace {

constexpr float DT = 1.0f / 60.0f;
const glm::mat4 ORIGIN(1.0f);

// Runs whole frames; the added 0.5 rounds to the nearest, so 0.1 s is 6 steps even if the division
// lands just under 6.
void Advance(ParticleSimulation& s, float seconds, const glm::mat4& at = ORIGIN) {
  for (int i = 0; i < static_cast<int>(seconds / DT + 0.5f); ++i) s.Update(DT, at);
}

// Emits nothing by itself and keeps its particles still and long-lived.
ParticleSimulation Quiet() {
  ParticleSimulation s(1);
  s.emission.rateOverTime = 0;
  s.main.startSpeed = {0};
  s.main.startLifetime = {100};
  s.shape.enabled = false;
  return s;
}

}  // namespace

TEST(ParticleSimulationTest, RateEmitsThatManyParticlesPerSecond) {
  ParticleSimulation s(1);
  s.emission.rateOverTime = 30;
  s.main.startLifetime = {10};
  s.Play();
  Advance(s, 2.0f);
  EXPECT_NEAR(s.ParticleCount(), 60, 1);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_TRUE(s.IsEmitting());
}

TEST(ParticleSimulationTest, BurstsFireAtTheirTimeForTheirCycles) {
  ParticleSimulation s = Quiet();
  // Each burst gives time, count, cycles and interval. The second fires 5 particles at 0.5, 0.6
  // and 0.7 s, so by 1.55 s there are 10 + 3 * 5 = 25.
  const ParticleBurst bursts[] = {{0.0f, 10, 1, 0.1f}, {0.5f, 5, 3, 0.1f}};
  s.emission.SetBursts(bursts);
  s.Play();
  Advance(s, 0.1f);
  EXPECT_EQ(s.ParticleCount(), 10);
  Advance(s, 0.45f);  // t = 0.55: the second burst's first cycle
  EXPECT_EQ(s.ParticleCount(), 15);
  Advance(s, 1.0f);
  EXPECT_EQ(s.ParticleCount(), 25);
}

TEST(ParticleSimulationTest, LoopingRepeatsItsBurstsEveryDuration) {
  ParticleSimulation s = Quiet();
  s.main.duration = 1;
  // In 3.1 s the burst fires at 0.2, 1.2 and 2.2 s, giving 3 * 4 = 12; the next would come at 3.2
  // s. Quiet's 100 s lifetime keeps them all countable.
  const ParticleBurst burst[] = {{0.2f, 4, 1, 0.01f}};
  s.emission.SetBursts(burst);
  s.Play();
  Advance(s, 3.1f);
  EXPECT_EQ(s.ParticleCount(), 12);
}

TEST(ParticleSimulationTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSimulation s = Quiet();
  s.main.startLifetime = {0.5f};
  // Emit spawns without a Play call, and Update still ages what it spawned: alive at 0.4 s, gone
  // at 0.6 s with a lifetime of 0.5 s.
  s.Emit(20, ORIGIN);
  Advance(s, 0.4f);
  EXPECT_EQ(s.ParticleCount(), 20);
  Advance(s, 0.2f);
  EXPECT_EQ(s.ParticleCount(), 0);
}

TEST(ParticleSimulationTest, StopEndsEmissionButLetsLiveParticlesFinish) {
  ParticleSimulation s(1);
  s.main.startLifetime = {1};
  s.emission.rateOverTime = 60;
  s.Play();
  Advance(s, 0.5f);
  const int alive = s.ParticleCount();
  ASSERT_GT(alive, 0);
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_FALSE(s.IsEmitting());
  Advance(s, 0.1f);
  // The oldest particle is about 0.6 s old here, under its 1 s lifetime, so an unchanged count
  // shows that nothing was spawned and nothing was cut short.
  EXPECT_EQ(s.ParticleCount(), alive);
  EXPECT_TRUE(s.IsAlive());
  Advance(s, 1.0f);
  EXPECT_FALSE(s.IsAlive());

  s.Play();
  Advance(s, 0.5f);
  s.Stop(ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(s.ParticleCount(), 0);
}

TEST(ParticleSimulationTest, NonLoopingSystemStopsPlayingAfterItsDurationAndLastParticle) {
  ParticleSimulation s(1);
  s.main.loop = false;
  s.main.duration = 0.5f;
  // A particle born at the end of the 0.5 s duration dies by 0.8 s, so the check at 0.6 s falls
  // between the end of emission and the last death, and the one at 1.0 s after both.
  s.main.startLifetime = {0.3f};
  s.emission.rateOverTime = 20;
  s.Play();
  Advance(s, 0.6f);
  EXPECT_FALSE(s.IsEmitting());
  EXPECT_TRUE(s.IsPlaying());  // particles still alive
  Advance(s, 0.4f);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.ParticleCount(), 0);
}

TEST(ParticleSimulationTest, EmissionOffKeepsPlayingWithoutSpawning) {
  ParticleSimulation s(1);
  s.emission.enabled = false;
  s.Play();
  Advance(s, 1.0f);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(s.ParticleCount(), 0);
  s.emission.enabled = true;
  Advance(s, 1.0f);
  EXPECT_GT(s.ParticleCount(), 0);
}

TEST(ParticleSimulationTest, StartDelayHoldsTheFirstEmission) {
  ParticleSimulation s(1);
  s.main.startDelay = 0.5f;
  s.emission.rateOverTime = 60;
  s.Play();
  Advance(s, 0.45f);
  EXPECT_EQ(s.ParticleCount(), 0);
  // Now 0.65 s in, so about 0.15 s of emission has passed since the delay ended.
  Advance(s, 0.2f);
  EXPECT_GT(s.ParticleCount(), 0);
}

TEST(ParticleSimulationTest, MaxParticlesCapsTheCount) {
  ParticleSimulation s = Quiet();
  s.main.maxParticles = 7;
  s.Emit(50, ORIGIN);
  EXPECT_EQ(s.ParticleCount(), 7);
  // Steady emission reuses the same storage.
  const ParticleSimulation::Particle* storage = s.Particles().data();
  s.main.startLifetime = {0.1f};
  s.emission.rateOverTime = 500;
  s.Play();
  Advance(s, 1.0f);
  EXPECT_EQ(s.Particles().data(), storage);
}

TEST(ParticleSimulationTest, LocalParticlesFollowTheEmitterAndWorldParticlesStayBehind) {
  for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
    ParticleSimulation s = Quiet();
    s.main.simulationSpace = space;
    const glm::mat4 here = glm::translate(glm::mat4(1.0f), glm::vec3(2, 0, 0));
    s.Emit(1, here);
    const glm::mat4 there = glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0));
    Advance(s, 0.5f, there);
    // A local particle's position is relative to the emitter, so it needs the emitter's current
    // matrix to become a world position; a world particle's is used as it stands.
    const glm::vec3 world = space == SimulationSpace::Local
                                ? glm::vec3(there * glm::vec4(s.Particles()[0].position, 1))
                                : s.Particles()[0].position;
    EXPECT_NEAR(world.x, space == SimulationSpace::Local ? 5.0f : 2.0f, 1e-4f);
  }
}

TEST(ParticleSimulationTest, GravityPullsDownInTheWorldEvenWhenTheEmitterTurns) {
  ParticleSimulation s = Quiet();
  s.main.gravityModifier = 1;
  const glm::mat4 upsideDown = glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0, 0, 1));
  s.Emit(1, upsideDown);
  Advance(s, 1.0f, upsideDown);
  const glm::vec3 world(upsideDown * glm::vec4(s.Particles()[0].position, 1));
  // Free fall for one second is 4.905 units. The tolerance leaves room for stepping: updating
  // velocity before position over 60 steps gives about 4.99.
  EXPECT_NEAR(world.y, -0.5f * 9.81f, 0.3f);
}

TEST(ParticleSimulationTest, StartValuesComeFromTheirRangesAndTwoColourStartsBlend) {
  ParticleSimulation s = Quiet();
  s.main.startSize = {0.5f, 1.5f};
  s.main.startLifetime = {2, 3};
  s.main.startColor = ColorRange(Color::red, Color::blue);
  s.main.maxParticles = 200;
  s.Emit(200, ORIGIN);
  // Both starting values lie outside the size range, so the first particle replaces them.
  float smallest = 10, largest = 0;
  bool mixed = false;
  for (const auto& p : s.Particles()) {
    smallest = std::min(smallest, p.size);
    largest = std::max(largest, p.size);
    EXPECT_GE(p.lifetime, 2.0f);
    EXPECT_LE(p.lifetime, 3.0f);
    // Any blend of pure red and pure blue has red and blue adding up to 1; the mixed flag then
    // makes sure that colours between the ends occur, not just the two ends.
    EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f);
    if (p.color.r > 0.2f && p.color.r < 0.8f) mixed = true;
  }
  EXPECT_GE(smallest, 0.5f);
  EXPECT_LE(largest, 1.5f);
  // With 200 draws the sizes should reach near both ends of the range; the fixed seed keeps this
  // from failing by chance.
  EXPECT_LT(smallest, 0.7f);
  EXPECT_GT(largest, 1.3f);
  EXPECT_TRUE(mixed);
}

TEST(ParticleSimulationTest, SameSeedRepeatsTheSameParticles) {
  ParticleSimulation a(42), b(42);
  for (ParticleSimulation* s : {&a, &b}) {
    s->main.startSpeed = {1, 5};
    s->Play();
    Advance(*s, 1.0f);
  }
  ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
  // Exact equality is intended: one random draw more or less in either run would shift the values
  // that follow.
  for (int i = 0; i < a.ParticleCount(); ++i) EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
}

class ParticleRenderTest : public RenderFixture {};

TEST_F(ParticleRenderTest, ColourOverLifetimeTintsParticlesByAge) {
  ParticleSimulation s = Quiet();
  s.main.startLifetime = {1};
  s.main.startSize = {2};
  s.renderer.sprite = Sprite::Box({1, 1});
  const GradientColorKey colors[] = {{Color::red, 0}, {Color::green, 1}};
  const GradientAlphaKey alphas[] = {{1, 0}, {1, 1}};
  s.colorOverLifetime.enabled = true;
  s.colorOverLifetime.color = Gradient(colors, alphas);
  s.Emit(1, ORIGIN);
  Render([&](Renderer2D& r) { s.Draw(r, ORIGIN); });
  EXPECT_TRUE(IsColor(At(0, 0), 255, 0, 0));
  Advance(s, 0.75f);
  Render([&](Renderer2D& r) { s.Draw(r, ORIGIN); });
  // At three quarters of its life the colour is a quarter red and three quarters green: 64 and
  // 191.
  EXPECT_TRUE(IsColor(At(0, 0), 64, 191, 0, 6));
}
