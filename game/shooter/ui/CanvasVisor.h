#pragma once
// The aim reticle: in play it stands a fixed distance from the ship in the aiming direction,
// and stays where it last pointed when the aim is let go; a ring around it shows the
// overwhelm gauge. It also hides the system pointer while the game is played.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/State.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Vorlaine::Shooter::UI {

class CanvasVisor : public Engine::Component {
 public:
  // Below this length an aim is no aim.
  static constexpr float AIM_THRESHOLD = 0.3f;

  float m_Length = 5;
  Engine::Ref<Engine::UI::Image> m_CursorVisual;
  Engine::Ref<Engine::UI::Image> m_OverwhelmedFilledImage;
  Engine::Sprite m_Cursor, m_Visor, m_VisorOnOverwhelmed;
  Engine::Ref<Engine::UI::CanvasGroup> m_Group;
  // A unit direction, so the reticle stands m_Length from the ship before the first aim too.
  glm::vec2 m_PastDirection{0, 1};
  Engine::Ref<Engine::Camera> m_Camera;

  void Start() override;
  void Update() override;

  void ChangeVisorVisual(Core::State state);
  void UpdateActionChange(const std::string& controlShemeName);
  void OverwhelmEffect();
  void OverwhelmEffectEnd();

 private:
  static bool InState(Core::State state);
};

}  // namespace Vorlaine::Shooter::UI
