#pragma once
// A pooled particle simulation: emission by rate, distance and bursts, start values drawn
// per particle, gravity and drag, colour and size over lifetime, world or local space.
// Storage is sized once from maxParticles; updating and drawing never allocate.
// Each simulation has its own random generator, so effects never disturb the game's draws.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A value picked uniformly between min and max (equal for a constant).
struct FloatRange {
  float min = 0;
  float max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float value) : min(value), max(value) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// A colour, or a random blend between two colours.
struct ColorRange {
  Color min = Color::white;
  Color max = Color::white;
  bool randomBetweenTwoColors = false;
  ColorRange() = default;
  ColorRange(const Color& c) : min(c), max(c) {}
  ColorRange(const Color& a, const Color& b) : min(a), max(b), randomBetweenTwoColors(true) {}
};

enum class SimulationSpace { Local, World };

enum class EmitterShape {
  Point,   // from the origin in every direction
  Circle,  // from inside a circle (or its rim), moving outward
  Cone,    // from a segment across the local x axis, moving up (+y) within the cone's angle
  Box,     // from inside a box, moving up (+y)
};

struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;  // 0 repeats for as long as the system plays
  float interval = 0.01f;
};

struct ParticleMainModule {
  float duration = 5;
  bool loop = true;
  float startDelay = 0;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  FloatRange startRotation{0};  // degrees
  ColorRange startColor;
  float gravityModifier = 0;  // times 9.81 units/s^2 downward
  float drag = 0;             // share of speed lost per second
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;
  bool playOnAwake = true;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;  // keep moving while the game is paused
};

struct ParticleEmissionModule {
  static constexpr int MAX_BURSTS = 8;
  bool enabled = true;
  float rateOverTime = 10;
  float rateOverDistance = 0;  // per world unit the emitter moves
  std::array<ParticleBurst, MAX_BURSTS> bursts{};
  int burstCount = 0;

  // Extra bursts past MAX_BURSTS are dropped.
  void SetBursts(std::span<const ParticleBurst> list);
};

struct ParticleShapeModule {
  bool enabled = true;
  EmitterShape shape = EmitterShape::Cone;
  float radius = 1;
  float angle = 25;  // cone half-angle, degrees
  float arc = 360;   // circle arc, degrees counter-clockwise from +x
  bool fromEdge = false;
  glm::vec2 boxSize{1, 1};
};

struct ParticleColorOverLifetime {
  bool enabled = false;
  Gradient color;
};

struct ParticleSizeOverLifetime {
  bool enabled = false;
  AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 0);
};

struct ParticleRotationOverLifetime {
  bool enabled = false;
  FloatRange angularVelocity{45};  // degrees per second
};

struct ParticleRendererSettings {
  Sprite sprite = SoftDot();
  BlendMode blend = BlendMode::Alpha;
  DrawOrder order;

  static Sprite SoftDot() {
    Sprite s = Sprite::Circle(1);
    s.softness = 0.6f;
    return s;
  }
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSimulation {
 public:
  struct Particle {
    glm::vec3 position;  // world, or emitter-local in local space
    glm::vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float angularVelocity;
    Color color;
  };

  explicit ParticleSimulation(uint32_t seed = 0);

  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;
  ParticleColorOverLifetime colorOverLifetime;
  ParticleSizeOverLifetime sizeOverLifetime;
  ParticleRotationOverLifetime rotationOverLifetime;
  ParticleRendererSettings renderer;

  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause() { m_Paused = true; }
  void Clear() { m_Count = 0; }
  // Spawns particles at once, playing or not.
  void Emit(int count, const glm::mat4& emitterToWorld);

  bool IsPlaying() const { return m_Playing && !m_Paused; }
  bool IsPaused() const { return m_Paused; }
  bool IsEmitting() const { return m_Playing && m_Emitting; }
  bool IsAlive() const { return m_Count > 0 || IsEmitting(); }
  int ParticleCount() const { return m_Count; }
  float Time() const { return m_Time; }
  std::span<const Particle> Particles() const { return {m_Particles.data(), static_cast<size_t>(m_Count)}; }

  // Advances by dt seconds with the emitter at emitterToWorld.
  void Update(float dt, const glm::mat4& emitterToWorld);
  // Draws the live particles as one mesh (untextured sprites only).
  void Draw(Renderer2D& target, const glm::mat4& emitterToWorld) const;

 private:
  void EnsureCapacity();
  void Spawn(const glm::mat4& emitterToWorld, float along);
  float Next01();
  float Pick(const FloatRange& range);

  std::vector<Particle> m_Particles;
  int m_Count = 0;
  float m_Time = 0;
  float m_DelayLeft = 0;
  float m_RateCarry = 0;
  float m_DistanceCarry = 0;
  std::array<float, ParticleEmissionModule::MAX_BURSTS> m_BurstNext{};
  std::array<int, ParticleEmissionModule::MAX_BURSTS> m_BurstLeft{};
  glm::vec3 m_LastEmitterPosition{0};
  bool m_HasLastPosition = false;
  bool m_Playing = false;
  bool m_Emitting = false;
  bool m_Paused = false;
  uint32_t m_Random;
};

}  // namespace Engine
