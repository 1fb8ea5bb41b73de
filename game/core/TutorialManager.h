#pragma once
// The first-launch tutorial: move, dash, then shoot the tutorial targets. Each step has a
// panel that fills as the player acts and an on-screen control that the step reveals; the
// panels advance the step, and after the last one the tutorial hands over to the run and
// marks itself done in the save record.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/State.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Vorlaine::Core {

class TutorialManager : public Engine::Component {
 public:
  static inline TutorialManager* Instance = nullptr;

  // The alpha of a revealed control.
  static constexpr float CONTROL_ALPHA = 0.5f;

  TutorialManager() { Instance = this; }
  ~TutorialManager() override {
    if (Instance == this) Instance = nullptr;
  }

  std::vector<Engine::Ref<Engine::GameObject>> m_Step;
  std::vector<Engine::Ref<Engine::UI::CanvasGroup>> m_CanvasGroup;
  int m_CurrentStep = 0;
  Engine::Event<> OnTutorialEnemyKill;

  int CurrentStep() const { return m_CurrentStep; }

  void Start() override;

  void Behave(State state);
  void NextStep();
  // Something the tutorial put in the arena (a target, or the marker a target appears
  // from): whatever of it is left goes at the hand-over, as targets follow no state and would
  // stand in the run.
  void Place(Engine::GameObject& object);
  const std::vector<Engine::Ref<Engine::GameObject>>& Placed() const { return m_Placed; }

 private:
  void FadeIn(Engine::UI::CanvasGroup& control);
  void RemovePlaced();

  std::vector<Engine::Ref<Engine::GameObject>> m_Placed;
};

}  // namespace Vorlaine::Core
