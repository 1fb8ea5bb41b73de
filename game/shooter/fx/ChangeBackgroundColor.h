#pragma once
// The arena floor is the camera's background: the palette's floor colour during play,
// black on every other screen (the pause screen included).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/State.h"

namespace Vorlaine::Shooter {

class ChangeBackgroundColor : public Engine::Component {
 public:
  Engine::Ref<Engine::Camera> m_Floor;

  void Start() override;
  void Behave(Core::State state);
};

}  // namespace Vorlaine::Shooter
