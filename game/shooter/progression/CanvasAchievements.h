#pragma once
// The list of every achievement, locked and unlocked, a page of entries at a time, opened
// over a screen (the ship selection and the shop have a button for it; the menus call
// Instance->Open).
// While it is open the screen under it takes no input, and Cancel or its back button close
// it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/DefaultInputActions.h"
#include "engine/render/Sprite.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace Vorlaine::Shooter {

struct SpaceShipData;

class CanvasAchievements : public Engine::Component {
 public:
  // The list, for the screens (the menus among them) that open it.
  static inline CanvasAchievements* Instance = nullptr;

  CanvasAchievements() { Instance = this; }
  ~CanvasAchievements() override {
    if (Instance == this) Instance = nullptr;
  }

  // One slot of a page.
  struct Entry {
    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Engine::UI::Image> badge;
    Engine::Ref<Engine::UI::Text> name;
    Engine::Ref<Engine::UI::Text> description;
  };

  std::vector<Entry> m_Entries;
  Engine::Ref<Engine::UI::Text> m_Count;
  Engine::Ref<Engine::UI::Text> m_Page;
  Engine::Ref<Engine::UI::Button> m_BackButton;
  Engine::Sprite m_Unlocked;
  Engine::Sprite m_Locked;
  const std::vector<SpaceShipData>* m_Ships = nullptr;
  std::unique_ptr<Engine::DefaultInputActions> m_PlayerInputAction;

  void Start() override;

  // Shows the list over the screen whose group is `covered` (none: over nothing).
  void Open(Engine::UI::CanvasGroup* covered);
  void Close();
  void NextPage();
  void PreviousPage();
  bool IsOpen() const;
  int PageCount() const;
  int CurrentPage() const { return m_CurrentPage; }

 private:
  void ShowPage();

  int m_CurrentPage = 0;
  Engine::Ref<Engine::UI::CanvasGroup> m_Covered;
  Engine::Ref<Engine::GameObject> m_SelectedBefore;
};

}  // namespace Vorlaine::Shooter
