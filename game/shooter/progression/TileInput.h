#pragma once
// How a tile of the selection and shop screens answers every input: a mouse over it, a
// finger or click on it, or keyboard and pad navigation select it (OnSelected: its screen
// shows what it is); a press that began on the tile already selected, or Submit on it, acts
// (OnAct: choose or buy). So a finger taps once to look and again to act, and a mouse or a
// pad acts at once on what it points at.
//
// Put it before the tile's button on the object: it must see the press before the button
// selects the tile.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {
class GameObject;
}

namespace Vorlaine::Shooter {

class TileInput : public Engine::Component,
                  public Engine::UI::ISelectHandler,
                  public Engine::UI::IPointerEnterHandler,
                  public Engine::UI::IPointerDownHandler,
                  public Engine::UI::IPointerClickHandler,
                  public Engine::UI::ISubmitHandler {
 public:
  Engine::Event<> OnSelected;
  Engine::Event<> OnAct;

  void OnSelect(Engine::UI::BaseEventData& eventData) override;
  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnSubmit(Engine::UI::BaseEventData& eventData) override;

 private:
  bool IsSelected() const;

  bool m_SelectedAtPress = false;
};

// A mouse over `object` selects it, as keyboard and pad navigation would; a finger only
// enters as it lands, which is its press.
void SelectOnHover(Engine::GameObject& object, const Engine::UI::PointerEventData& eventData);

}  // namespace Vorlaine::Shooter
