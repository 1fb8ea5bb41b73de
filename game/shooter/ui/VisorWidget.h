#pragma once
// A world sprite under the mouse pointer during a run: it stands in for the system pointer,
// which play hides.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/State.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vorlaine::Shooter::UI {

class VisorWidget : public Engine::Component {
 public:
  bool m_CanFollow = false;
  Engine::Ref<Engine::SpriteRenderer> m_Renderer;

  void Start() override;
  void Update() override;

  void Behave(Core::State state);
};

}  // namespace Vorlaine::Shooter::UI
