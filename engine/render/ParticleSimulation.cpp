/*
 * Simulates particles in a pool of fixed size and writes them out as quads. The living ones fill
 * the first m_Count slots in no lasting order. Update ages and moves them, then works out from
 * rate, distance and bursts how many to add, lets Spawn place them, and last records the emitter
 * position for the next call. Play resets the clock and the burst schedule, and Stop ends emission
 * while particles left alive keep ageing in later updates.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/math/Mathf.h"
#include "engine/render/RenderStats.h"

namespace Engine {
namespace {

constexpr float GRAVITY = 9.81f;

uint32_t DefaultSeed() {
  // Distinct per simulation, the same from run to run.
  static uint32_t counter = 0;
  return 0x9E3779B9u * ++counter ^ 0x85EBCA6Bu;
}

}  // namespace

void ParticleEmissionModule::SetBursts(std::span<const ParticleBurst> list) {
  // Bursts beyond MAX_BURSTS are dropped.
  burstCount = static_cast<int>(std::min<size_t>(list.size(), MAX_BURSTS));
  std::copy_n(list.begin(), burstCount, bursts.begin());
}

// Zero stands for "choose one": xorshift started at zero would return zero forever.
ParticleSimulation::ParticleSimulation(uint32_t seed) : m_Random(seed ? seed : DefaultSeed()) {}

float ParticleSimulation::Next01() {
  // xorshift32: small, fast and good enough for looks.
  uint32_t x = m_Random;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  m_Random = x;
  // The top 24 bits fit a float exactly, and dividing by the largest such value makes both 0 and 1
  // possible results.
  return static_cast<float>(x >> 8) * (1.0f / 16777215.0f);
}

float ParticleSimulation::Pick(const FloatRange& range) {
  // A fixed value draws no random number, so turning it into a range shifts the sequence for every
  // later pick.
  return range.min == range.max ? range.min : range.min + (range.max - range.min) * Next01();
}

void ParticleSimulation::EnsureCapacity() {
  const size_t capacity = static_cast<size_t>(std::max(main.maxParticles, 0));
  // Only Emit and a fresh Play come here, so a changed maxParticles waits for one of them.
  // Shrinking cuts off the particles in the last slots.
  if (m_Particles.size() != capacity) {
    m_Particles.resize(capacity);
    m_Count = std::min(m_Count, static_cast<int>(capacity));
  }
}

void ParticleSimulation::Play() {
  if (m_Playing) {
    m_Paused = false;
    return;
  }
  EnsureCapacity();
  m_Playing = true;
  m_Emitting = true;
  m_Paused = false;
  m_Time = 0;
  m_DelayLeft = std::max(main.startDelay, 0.0f);
  m_RateCarry = 0;
  m_DistanceCarry = 0;
  // Without this, a restarted emitter would shed particles along the way from where it last stood.
  m_HasLastPosition = false;
  for (int b = 0; b < ParticleEmissionModule::MAX_BURSTS; ++b) {
    m_BurstNext[b] = emission.bursts[b].time;
    // -1 marks a burst that repeats without end; 0 is reached only by counting down.
    m_BurstLeft[b] = emission.bursts[b].cycles > 0 ? emission.bursts[b].cycles : -1;
  }
}

void ParticleSimulation::Stop(ParticleStopBehavior behavior) {
  m_Playing = false;
  m_Emitting = false;
  m_Paused = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) m_Count = 0;
}

void ParticleSimulation::Emit(int count, const glm::mat4& emitterToWorld) {
  EnsureCapacity();
  for (int i = 0; i < count; ++i) Spawn(emitterToWorld, 1.0f);
}

void ParticleSimulation::Spawn(const glm::mat4& emitterToWorld, float along) {
  // A full pool drops the new particle and leaves the living ones alone.
  if (m_Count >= static_cast<int>(m_Particles.size())) return;
  glm::vec2 position(0), direction(0, 1);
  if (shape.enabled) {
    switch (shape.shape) {
      case EmitterShape::Point: {
        const float a = Next01() * 2.0f * Mathf::PI;
        direction = {std::cos(a), std::sin(a)};
        break;
      }
      case EmitterShape::Circle: {
        const float a = Next01() * shape.arc * Mathf::Deg2Rad;
        direction = {std::cos(a), std::sin(a)};
        // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
        // radius, whose circle holds a quarter of the area.
        position = direction * (shape.fromEdge ? shape.radius : shape.radius * std::sqrt(Next01()));
        break;
      }
      case EmitterShape::Cone: {
        const float a = (Next01() * 2.0f - 1.0f) * shape.angle * Mathf::Deg2Rad;
        // Angles are measured from straight up, so sine goes to x; an angle of 30 gives directions
        // from -30 to 30 degrees.
        direction = {std::sin(a), std::cos(a)};
        position.x = shape.fromEdge ? (Next01() < 0.5f ? -shape.radius : shape.radius)
                                    : (Next01() * 2.0f - 1.0f) * shape.radius;
        break;
      }
      case EmitterShape::Box:
        position = {(Next01() - 0.5f) * shape.boxSize.x, (Next01() - 0.5f) * shape.boxSize.y};
        break;
    }
  }
  Particle& p = m_Particles[m_Count++];
  const float speed = Pick(main.startSpeed);
  if (main.simulationSpace == SimulationSpace::World) {
    glm::vec3 world = glm::vec3(emitterToWorld * glm::vec4(position, 0, 1));
    // Spread what a moving emitter sheds over the path it took this frame.
    if (m_HasLastPosition) world += (along - 1.0f) * (glm::vec3(emitterToWorld[3]) - m_LastEmitterPosition);
    glm::vec2 worldDirection = glm::vec2(emitterToWorld * glm::vec4(direction, 0, 0));
    const float len = glm::length(worldDirection);
    // Normalized so the emitter's scale does not change the speed; a direction squashed to nothing
    // falls back to up.
    worldDirection = len > 1e-6f ? worldDirection / len : glm::vec2(0, 1);
    p.position = world;
    p.velocity = worldDirection * speed;
  } else {
    p.position = glm::vec3(position, 0);
    p.velocity = direction * speed;
  }
  p.age = 0;
  // Draw divides the age by the lifetime, so it must stay above zero.
  p.lifetime = std::max(Pick(main.startLifetime), 1e-4f);
  p.size = Pick(main.startSize);
  p.rotation = Pick(main.startRotation);
  p.angularVelocity = rotationOverLifetime.enabled ? Pick(rotationOverLifetime.angularVelocity) : 0.0f;
  const ColorRange& c = main.startColor;
  p.color = c.randomBetweenTwoColors ? Color::LerpUnclamped(c.min, c.max, Next01()) : c.min;
}

void ParticleSimulation::Update(float dt, const glm::mat4& emitterToWorld) {
  if (m_Paused) return;
  dt *= main.simulationSpeed;
  const glm::vec3 emitterPosition(emitterToWorld[3]);
  if (dt > 0) {
    glm::vec2 gravity(0, -GRAVITY * main.gravityModifier);
    if (main.simulationSpace == SimulationSpace::Local && gravity != glm::vec2(0)) {
      // Gravity pulls down in the world whichever way the emitter turns.
      const glm::mat2 linear{glm::vec2(emitterToWorld[0]), glm::vec2(emitterToWorld[1])};
      const float det = linear[0][0] * linear[1][1] - linear[1][0] * linear[0][1];
      // Draw applies the emitter's matrix later, so gravity is turned back first. For an emitter
      // turned 90 degrees counterclockwise, (0, -9.81) becomes (-9.81, 0) here and points down
      // again when drawn. A flattened matrix has no inverse and gets no gravity.
      gravity = std::abs(det) > 1e-12f ? glm::inverse(linear) * gravity : glm::vec2(0);
    }
    // Drag 2 over 0.1 seconds keeps 0.8 of the velocity; the floor of 0 makes strong drag stop a
    // particle, not reverse it.
    const float keep = std::max(0.0f, 1.0f - main.drag * dt);
    for (int i = 0; i < m_Count;) {
      Particle& p = m_Particles[i];
      p.age += dt;
      if (p.age >= p.lifetime) {
        // The last living particle fills the gap, and i stays put so that one is updated in this
        // pass too.
        p = m_Particles[--m_Count];
        continue;
      }
      p.velocity = (p.velocity + gravity * dt) * keep;
      p.position += glm::vec3(p.velocity * dt, 0);
      p.rotation += p.angularVelocity * dt;
      ++i;
    }
  }

  if (m_Playing && m_Emitting && dt > 0) {
    float t = dt;
    if (m_DelayLeft > 0) {
      m_DelayLeft -= t;
      // Time left over after the delay still emits: with 0.01 left and a step of 0.016, 0.006 goes
      // to emission.
      t = m_DelayLeft > 0 ? 0 : -m_DelayLeft;
      if (m_DelayLeft <= 0) m_DelayLeft = 0;
    }
    if (t > 0) {
      m_Time += t;
      int count = 0;
      if (emission.enabled) {
        m_RateCarry += std::max(emission.rateOverTime, 0.0f) * t;
        const int fromRate = static_cast<int>(m_RateCarry);
        // The fraction waits for the next update: 2.5 due emits 2 and carries 0.5, so low rates
        // still emit at high frame rates.
        m_RateCarry -= static_cast<float>(fromRate);
        count += fromRate;
        if (emission.rateOverDistance > 0 && m_HasLastPosition) {
          m_DistanceCarry += emission.rateOverDistance * glm::length(emitterPosition - m_LastEmitterPosition);
          const int fromDistance = static_cast<int>(m_DistanceCarry);
          m_DistanceCarry -= static_cast<float>(fromDistance);
          count += fromDistance;
        }
        for (int b = 0; b < emission.burstCount; ++b) {
          const ParticleBurst& burst = emission.bursts[b];
          // A long step can owe several cycles, so it loops; the minimum interval below moves the
          // next time forward, which ends an endless burst's loop.
          while (m_BurstLeft[b] != 0 && m_BurstNext[b] <= m_Time) {
            count += std::max(burst.count, 0);
            m_BurstNext[b] += std::max(burst.interval, 1e-3f);
            if (m_BurstLeft[b] > 0) --m_BurstLeft[b];
          }
        }
      }
      // Of 4 particles, the first sits three quarters of the frame's move behind the emitter and
      // the last right at it.
      for (int k = 0; k < count; ++k) Spawn(emitterToWorld, static_cast<float>(k + 1) / static_cast<float>(count));
      if (m_Time >= main.duration) {
        if (main.loop && main.duration > 0) {
          // The overshoot is kept so loops do not drift: 2.1 with a duration of 2 continues at
          // 0.1.
          m_Time = std::fmod(m_Time, main.duration);
          for (int b = 0; b < ParticleEmissionModule::MAX_BURSTS; ++b) {
            m_BurstNext[b] = emission.bursts[b].time;
            m_BurstLeft[b] = emission.bursts[b].cycles > 0 ? emission.bursts[b].cycles : -1;
          }
        } else {
          m_Emitting = false;
        }
      }
    }
  }
  // A finished (or stopped) system stays "playing" until its last particle dies.
  if (m_Playing && !m_Emitting && m_Count == 0) m_Playing = false;
  m_LastEmitterPosition = emitterPosition;
  m_HasLastPosition = true;
}

void ParticleSimulation::Draw(Renderer2D& target, const glm::mat4& emitterToWorld) const {
  if (m_Count == 0) return;
  FrameStats().particles += m_Count;
  MeshSpan mesh = target.AllocateMesh(m_Count * 4, m_Count * 6, renderer.order);
  SpriteStyle style;
  style.order = renderer.order;
  style.blend = renderer.blend;
  const bool local = main.simulationSpace == SimulationSpace::Local;
  for (int i = 0; i < m_Count; ++i) {
    const Particle& p = m_Particles[i];
    const float t = p.age / p.lifetime;
    style.color = colorOverLifetime.enabled ? p.color * colorOverLifetime.color.Evaluate(t) : p.color;
    const float size = sizeOverLifetime.enabled ? p.size * sizeOverLifetime.size.Evaluate(t) : p.size;
    const float a = p.rotation * Mathf::Deg2Rad;
    // Size is folded into the rotation: size 2 at 90 degrees gives the columns (0, 2) and (-2, 0).
    const float c = std::cos(a) * size, s = std::sin(a) * size;
    glm::mat4 model(1.0f);
    model[0] = glm::vec4(c, s, 0, 0);
    model[1] = glm::vec4(-s, c, 0, 0);
    model[3] = glm::vec4(p.position, 1);
    if (local) model = emitterToWorld * model;
    // Each quad has its own 4 vertices and 6 indices: particle 2 starts at vertex 8 and index 12,
    // and the last argument offsets its indices to match.
    target.WriteShape(renderer.sprite, model, style, mesh.vertices + 4 * i, mesh.indices + 6 * i,
                      static_cast<uint32_t>(4 * i));
  }
}

}  // namespace Engine
