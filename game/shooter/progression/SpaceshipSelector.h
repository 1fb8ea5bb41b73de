#pragma once
// One ship's tile on the selection screen: its hull when owned, a lock (and the price, or
// the bosses still to beat for the Legend) when not, its best rank, its boss badge, and the
// highlight of the tile the screen describes. Its TileInput calls Selection when the tile
// is highlighted.
#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shooter/progression/Grade.h"


namespace Vorlaine::Shooter {

struct SpaceShipData;
class CanvasCharacterSelection;

class SpaceshipSelector : public Engine::Component {
 public:
  static constexpr glm::vec3 LOCK_REST{0, 7.5f, 0};

  int m_SkinIndex = -1;
  bool m_Interactable = false;
  Engine::Ref<Engine::UI::Image> m_Selection;
  Engine::Ref<Engine::UI::Button> m_Button;
  Engine::Ref<Engine::UI::Image> m_ButtonImage;
  Engine::Ref<Engine::UI::Image> m_Unavailable;
  Engine::Ref<Engine::UI::Text> m_TXT_Action;
  Engine::Ref<Engine::UI::Text> m_TXT_Cost;
  // The ship's name, so that a locked tile says what it is.
  Engine::Ref<Engine::UI::Text> m_TXT_Name;
  Engine::Ref<CanvasCharacterSelection> m_CanvasCharacterSelection;
  const SpaceShipData* m_Data = nullptr;
  Engine::Ref<Engine::GameObject> m_CanBuy;
  Engine::Ref<Engine::GameObject> m_BossProgression;
  Engine::Ref<Engine::UI::Image> m_ImageBoss;
  Engine::Sprite m_BossDone;
  Engine::Sprite m_BossNotDone;
  Engine::Ref<Engine::UI::Text> m_Grade;
  std::array<Engine::UI::ColorGradient, GRADE_COUNT> m_Gradient{};
  glm::vec3 m_LockPosition{0};
  Engine::Event<> OnSelect;

  Engine::UI::Button* Button() const { return m_Button.Get(); }
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable) { m_Interactable = interactable; }
  const SpaceShipData* Data() const { return m_Data; }
  const Engine::Sprite& BossDone() const { return m_BossDone; }
  const Engine::Sprite& BossNotDone() const { return m_BossNotDone; }
  Engine::GameObject* CanBuy() const { return m_CanBuy.Get(); }
  int SkinIndex() const { return m_SkinIndex; }
  Engine::UI::Image* Unavailable() const { return m_Unavailable.Get(); }
  glm::vec3 LockPosition() const { return m_LockPosition; }
  Engine::UI::Image* ImageBoss() const { return m_ImageBoss.Get(); }

  void Start() override;
  void OnEnable() override;

  bool Owned() const;
  void Initialize();
  void Selection();
  void Unselect();
  void CheckIfCanBuy();
  // The boss badge's sprite by the record's BossDone of this ship.
  void ShowBossBadge();
  // The refusal: the lock shakes back to its rest place.
  void ShakeLock();

 private:
  bool Affordable() const;
};

}  // namespace Vorlaine::Shooter
