/*
 * Passes the destroyed object's transform to the audio manager, if a manager still exists.
 */
#include "game/module/audio/AudioTransformLinker.h"

#include "game/module/audio/AudioManager.h"

namespace Vorlaine::Module::Audio {

void AudioTransformLinker::OnDestroy() {
  if (AudioManager::Instance) AudioManager::Instance->OnDestroyTransform(&GetTransform());
}

}  // namespace Vorlaine::Module::Audio
