#pragma once
// The save notice: it fades in and out with a turning spinner, then asks for the next step
// of the intro ("ChangeScene").
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class CanvasGroup;
}

namespace Vorlaine::Shooter {

class CanvasSave : public Engine::Component {
 public:
  static constexpr float SPIN_SPEED = -120;  // degrees a second: clockwise
  static constexpr float CHANGE_SCENE_DELAY = 3;

  Engine::Ref<Engine::Transform> m_Loading;
  Engine::Ref<Engine::UI::CanvasGroup> m_Group;
  // Raised by the delayed call "ChangeScene"; the intro goes on from there.
  Engine::Event<> OnChangeScene;

  void Start() override;
  void Update() override;
};

}  // namespace Vorlaine::Shooter
