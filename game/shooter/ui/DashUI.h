#pragma once
// The ship's dash charges on the in-game screen, one pip each, refilling one at a time after
// the last full one. It also rolls for free dashes: a dash that wins the roll against
// Library::FreeDashChance gives its charge back to the ship and uses no pip.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/State.h"

namespace Engine {
class Transform;
}

namespace Vorlaine::Shooter::UI {

class DashUIBehaviour;

class DashUI : public Engine::Component {
 public:
  Engine::ObjectTemplate m_DashUIPrefab;  // one pip: a DashUIBehaviour at its root
  Engine::Ref<Engine::Transform> m_Parent;
  std::vector<Engine::Ref<DashUIBehaviour>> m_DashUI;
  int m_Index = -1;

  int Index() const { return m_Index; }

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void Behave(Core::State state);
  void Initialize();
  void UpdateUI();
  void ResetAllDashes();
};

}  // namespace Vorlaine::Shooter::UI
