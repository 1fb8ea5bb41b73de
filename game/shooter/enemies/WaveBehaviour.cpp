/*
 * Books the delayed removal with the scene once, at start.
 */
#include "game/shooter/enemies/WaveBehaviour.h"

#include "engine/core/Scene.h"

namespace Vorlaine::Shooter {

void WaveBehaviour::Start() { GetScene().Destroy(GetGameObject(), m_DestroyAfter); }

}  // namespace Vorlaine::Shooter
