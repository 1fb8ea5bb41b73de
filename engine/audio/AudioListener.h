#pragma once
// Where the player hears from: the first enabled listener's position is the device's
// listener each frame (usually on the camera).
#include "engine/core/Component.h"

namespace Engine {

class AudioSystem;

class AudioListener : public Component {
 public:
  ~AudioListener() override;
  void Awake() override;

 private:
  AudioSystem* m_System = nullptr;
};

}  // namespace Engine
