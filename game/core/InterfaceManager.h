#pragma once
// Shows and hides the screen canvases of each state: it listens to the state machine from
// its start until it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/State.h"

namespace Vorlaine::Core {

class InterfaceManager : public Engine::Component {
 public:
  // Editor fields: the eleven screen canvases.
  Engine::Ref<Engine::GameObject> m_CNV_Menu;
  Engine::Ref<Engine::GameObject> m_CNV_InGame;
  Engine::Ref<Engine::GameObject> m_CNV_RESULT;
  Engine::Ref<Engine::GameObject> m_CNV_SkillSelection;
  Engine::Ref<Engine::GameObject> m_CNV_CharacterSelection;
  Engine::Ref<Engine::GameObject> m_CNV_Currency;  // the coin counter over the shops
  Engine::Ref<Engine::GameObject> m_CNV_Credits;
  Engine::Ref<Engine::GameObject> m_CNV_SETTINGS;
  Engine::Ref<Engine::GameObject> m_CNV_Tutorial;
  Engine::Ref<Engine::GameObject> m_CNV_Pause;
  Engine::Ref<Engine::GameObject> m_CNV_Controls;  // the on-screen joysticks

  void Start() override;

  // Switches the canvases for `state`; a value outside State throws std::out_of_range.
  void Load(State state);
};

}  // namespace Vorlaine::Core
