#pragma once
// Keeps one control of a screen selected for as long as the screen is shown, so keys and
// pads always have a visible place to start from: the first control when the screen shows,
// and the last one selected whenever a click on empty space (or a hidden control) would
// leave nothing selected.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vorlaine::Shooter {

class KeepSelection : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> m_FirstSelected;
  // Whether showing the screen selects the first control (a screen may pick its own).
  bool m_SelectOnShow = true;

  void OnEnable() override;
  void Update() override;

 private:
  bool Owns(const Engine::GameObject* object) const;

  Engine::Ref<Engine::GameObject> m_LastSelected;
};

}  // namespace Vorlaine::Shooter
