/*
 * Sets up particle systems on objects the caller supplies and hands them back for further changes.
 * AddShockwave is AddBurst with a single still ring and another size curve, and FadeOut gives
 * bursts and trails the same fade. A burst is left to start by itself, while a trail stays silent
 * until the caller plays it or turns playOnAwake on.
 */
#include "game/content/Effects.h"

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/core/Scene.h"

namespace Vorlaine::Content {

Engine::GameObject& AddChild(Engine::GameObject& parent, const char* name, glm::vec3 localPosition) {
  Engine::GameObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
  o.GetTransform().SetLocalPosition(localPosition);
  return o;
}

Engine::Sprite SoftGlow(float diameter) {
  Engine::Sprite s = Engine::Sprite::Circle(diameter);
  s.softness = 1;
  return s;
}

// Most of the loss comes late: opacity is still 0.8 at half the life, then falls to 0.
Engine::Gradient FadeOut(const Engine::Color& color) {
  Engine::Gradient g;
  const Engine::GradientColorKey colors[] = {{color, 0}, {color, 1}};
  const Engine::GradientAlphaKey alphas[] = {{1, 0}, {0.8f, 0.5f}, {0, 1}};
  g.SetKeys(colors, alphas);
  return g;
}

Engine::ParticleSystem& AddBurst(Engine::GameObject& object, const BurstLook& look) {
  auto& ps = object.AddComponent<Engine::ParticleSystem>();
  auto& main = ps.Main();
  // As long as the longest-lived particle, so the system's single run covers the whole burst.
  main.duration = look.lifetime.max;
  main.loop = false;
  main.startLifetime = look.lifetime;
  main.startSpeed = look.speed;
  main.startSize = look.size;
  // White, because the colour comes from the gradient over the lifetime; a trail does it the other
  // way round.
  main.startColor = Engine::Color::white;
  main.drag = look.drag;
  main.simulationSpace = Engine::SimulationSpace::World;
  main.maxParticles = look.count;
  ps.Emission().rateOverTime = 0;
  const Engine::ParticleBurst burst{0, look.count, 1, 0.01f};
  ps.Emission().SetBursts({&burst, 1});
  ps.Shape().shape = Engine::EmitterShape::Point;
  ps.ColorOverLifetime().enabled = true;
  ps.ColorOverLifetime().color = FadeOut(look.color);
  ps.SizeOverLifetime().enabled = true;
  ps.RendererSettings().sprite = look.sprite;
  ps.RendererSettings().blend = Engine::BlendMode::Additive;
  return ps;
}

Engine::ParticleSystem& AddShockwave(Engine::GameObject& object, float diameter, float lifetime) {
  auto& ps = AddBurst(object, {.count = 1,
                               .speed = 0,
                               .lifetime = lifetime,
                               .size = diameter,
                               .drag = 0,
                               .sprite = Engine::Sprite::Ring(1, 0.9f)});
  // Replaces the burst's shrinking: the ring grows from a fifth to its full size, so a diameter of
  // 2 goes from 0.4 to 2.
  ps.SizeOverLifetime().size = Engine::AnimationCurve::EaseInOut(0, 0.2f, 1, 1);
  return ps;
}

Engine::ParticleSystem& AddTrail(Engine::GameObject& object, const TrailLook& look) {
  auto& ps = object.AddComponent<Engine::ParticleSystem>();
  auto& main = ps.Main();
  main.loop = true;
  main.startLifetime = look.lifetime;
  main.startSpeed = look.speed;
  main.startSize = look.size;
  main.startColor = look.color;
  main.simulationSpace = Engine::SimulationSpace::World;
  main.maxParticles = 256;
  main.playOnAwake = false;
  // The two rates add up, and either may be 0: with only the distance rate, an object at rest
  // leaves nothing.
  ps.Emission().rateOverTime = look.rate;
  ps.Emission().rateOverDistance = look.rateOverDistance;
  ps.Shape().shape = Engine::EmitterShape::Cone;
  ps.Shape().angle = look.coneAngle;
  ps.Shape().radius = 0.05f;
  ps.ColorOverLifetime().enabled = true;
  ps.ColorOverLifetime().color = FadeOut(Engine::Color::white);
  ps.SizeOverLifetime().enabled = true;
  ps.RendererSettings().blend = Engine::BlendMode::Additive;
  return ps;
}

}  // namespace Vorlaine::Content
