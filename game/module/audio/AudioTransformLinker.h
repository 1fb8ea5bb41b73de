#pragma once
#include "engine/core/Component.h"

namespace Vorlaine::Module::Audio {

// Put on any object that hosts a 3D sound: when it is destroyed, its sounds stop at once
// and the manager forgets its sources.
class AudioTransformLinker : public Engine::Component {
 public:
  void OnDestroy() override;
};

}  // namespace Vorlaine::Module::Audio
