#pragma once
// The CHARACTER_SELECTION screen: the tiles of the six ships, the description of the one
// highlighted, the main button that chooses it (or buys it) and the back action. Choosing
// launches the run 0.6 s later, into the tutorial while the record says it was never done.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/DefaultInputActions.h"

namespace Engine::UI {
class Text;
}

namespace Vorlaine::Shooter {

struct SpaceShipData;
class SpaceshipSelector;

class CanvasCharacterSelection : public Engine::Component {
 public:
  static constexpr float LAUNCH_DELAY = 0.6f;

  Engine::Ref<Engine::UI::Text> m_TextSpaceShipName;
  Engine::Ref<Engine::UI::Text> m_TextSpaceShipOverheatName;
  Engine::Ref<Engine::UI::Text> m_TextSpaceShipLifePoints;
  Engine::Ref<Engine::UI::Text> m_TextSpaceShipDash;
  Engine::Ref<Engine::UI::Text> m_TextSpaceShipDescription;
  Engine::Ref<Engine::UI::Text> m_ButtonText;
  std::vector<Engine::Ref<SpaceshipSelector>> m_SpaceShips;
  Engine::Ref<SpaceshipSelector> m_CurrentSpaceShip;
  const SpaceShipData* m_Data = nullptr;
  std::unique_ptr<Engine::DefaultInputActions> m_PlayerInputAction;
  Engine::Event<const SpaceShipData*, SpaceshipSelector&> OnChangeDescription;

  void Start() override;
  void OnEnable() override;

  void Back();
  void Select();
  void Play();
  void LaunchPlay();
  void DeselectButton();
  void ChangeDescription(const SpaceShipData* data, SpaceshipSelector& spaceship);

 private:
  void Buy(SpaceshipSelector& tile);
  // Every tile usable and the highlighted ship described again.
  void Refresh();
};

}  // namespace Vorlaine::Shooter
