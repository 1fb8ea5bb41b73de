#pragma once
// The player ship: hull, engine trail, muzzles, aim visor, hit collider, dash trails and the
// holders for skills and the overwhelm skill, with the hit, guardian-angel and death effects.
#include "engine/core/ObjectTemplate.h"

namespace Vorlaine::Content {

Engine::ObjectTemplate ShipTemplate();

}  // namespace Vorlaine::Content
