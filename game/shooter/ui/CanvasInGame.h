#pragma once
// The music credit of the in-game screen: the ship's tune and its author, shown for a few
// seconds at the start of every run (not after a pause).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
class Text;
}  // namespace Engine::UI

namespace Vorlaine::Shooter::UI {

class CanvasInGame : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::CanvasGroup> m_Group;
  Engine::Ref<Engine::UI::Text> m_MusicName;
  Engine::Ref<Engine::UI::Text> m_MusicAuthor;
  Engine::Ref<Engine::UI::Text> m_By;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter::UI
