#pragma once
// Building blocks of the effect templates: particle bursts, trails and glows in the neon
// look (additive light on the dark floor), so every effect reads the same way.
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace Engine {
class GameObject;
}

namespace Vorlaine::Content {

struct BurstLook {
  int count = 24;
  Engine::FloatRange speed{2, 6};
  Engine::FloatRange lifetime{0.25f, 0.5f};
  Engine::FloatRange size{0.08f, 0.18f};
  Engine::Color color = Engine::Color::white;
  float drag = 3;
  Engine::Sprite sprite = Engine::ParticleRendererSettings::SoftDot();
};

struct TrailLook {
  float rate = 40;
  float rateOverDistance = 0;
  Engine::FloatRange speed{0.2f, 0.6f};
  Engine::FloatRange lifetime{0.25f, 0.4f};
  Engine::FloatRange size{0.12f, 0.22f};
  Engine::Color color = Engine::Color::white;
  float coneAngle = 15;
};

// A child object of `parent`, `localPosition` from it.
Engine::GameObject& AddChild(Engine::GameObject& parent, const char* name, glm::vec3 localPosition = glm::vec3(0));
// A round glow whose edge fades all the way to its centre.
Engine::Sprite SoftGlow(float diameter);

// The colour fading out over a particle's life.
Engine::Gradient FadeOut(const Engine::Color& color);

// One burst out of a point, shrinking and fading; plays when its object is enabled.
Engine::ParticleSystem& AddBurst(Engine::GameObject& object, const BurstLook& look);
// A shockwave: one ring particle that swells to `diameter` and fades; plays when enabled.
Engine::ParticleSystem& AddShockwave(Engine::GameObject& object, float diameter, float lifetime);
// A steady stream left behind in the world, within a cone along the object's local +y.
Engine::ParticleSystem& AddTrail(Engine::GameObject& object, const TrailLook& look);

}  // namespace Vorlaine::Content
