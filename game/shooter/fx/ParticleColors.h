/*
 * Small inline setters that resolve a particle system reference at the moment of the call and
 * write one colour property through its module, so callers need no null checks of their own.
 */
#pragma once
// What the palette switchers write into particle systems; a target left unset is skipped.
#include <span>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlaine::Shooter::ParticleColors {

inline void SetColorOverLifetime(const Engine::Ref<Engine::ParticleSystem>& target, const Engine::Gradient& gradient) {
  if (Engine::ParticleSystem* ps = target.Get()) ps->ColorOverLifetime().color = gradient;
}

// Gives every system in the list the same gradient through the overload above; an unset entry does
// not stop the ones after it.
inline void SetColorOverLifetime(std::span<const Engine::Ref<Engine::ParticleSystem>> targets,
                                 const Engine::Gradient& gradient) {
  for (const auto& t : targets) SetColorOverLifetime(t, gradient);
}

inline void SetStartColor(const Engine::Ref<Engine::ParticleSystem>& target, const Engine::ColorRange& color) {
  if (Engine::ParticleSystem* ps = target.Get()) ps->Main().startColor = color;
}

}  // namespace Vorlaine::Shooter::ParticleColors
