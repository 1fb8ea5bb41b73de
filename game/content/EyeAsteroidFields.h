#pragma once
// The Eye's asteroid field patterns: each fills the arena with asteroid salvos, one after the
// other, for the 8 s the eye is away, and always leaves a way through. The second-phase
// patterns cross more bands, closer together.
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace Vorlaine::Content {

std::vector<Engine::ObjectTemplate> EyeAsteroidFields();
std::vector<Engine::ObjectTemplate> EyeAsteroidFieldsPhase2();

}  // namespace Vorlaine::Content
