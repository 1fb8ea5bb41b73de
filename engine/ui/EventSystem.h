#pragma once
// Routes input to the UI. Pointer events (mouse buttons and fingers, several at once, each
// with its own id) find the top-most graphic under them (canvases by sort order, then the
// latest drawn) and go to the handlers on its object or the nearest parent that has one:
// enter/exit as the pointer moves over objects, down, drag (past a small threshold),
// up, and click when released over the object that took the press. It also tracks the
// selected object and sends it keyboard and gamepad navigation, submit and cancel.
//
// Nothing here reads devices: the input module (or a test) calls the Pointer and
// navigation methods, with positions in screen pixels from the bottom-left corner.
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class Canvas;
class Graphic;

class EventSystem final : public Component {
 public:
  static constexpr int MAX_POINTERS = 16;
  static constexpr double DOUBLE_CLICK_SECONDS = 0.3;

  // The event system enabled last.
  static EventSystem* Current();

  void OnEnable() override;
  void OnDisable() override;

  GameObject* CurrentSelectedGameObject() const { return m_Selected.Get(); }
  // Deselects the old object and selects the new one (either may be null).
  void SetSelectedGameObject(GameObject* selected);
  bool AlreadySelecting() const { return m_Selecting; }
  // Selected by the first navigation event when nothing is selected.
  GameObject* FirstSelectedGameObject() const { return m_FirstSelected.Get(); }
  void SetFirstSelectedGameObject(GameObject* object) { m_FirstSelected = object; }
  int PixelDragThreshold() const { return m_PixelDragThreshold; }
  void SetPixelDragThreshold(int pixels) { m_PixelDragThreshold = pixels; }

  // A mouse pointer that moves with no button held only hovers. Fingers (ids 0 and up) exist
  // from their down to their up.
  void PointerMove(int pointerId, glm::vec2 position);
  void PointerDown(int pointerId, glm::vec2 position);
  void PointerUp(int pointerId, glm::vec2 position);
  // The press ends without a click (a touch the system cancelled, the window lost).
  void PointerCancel(int pointerId);

  void Navigate(MoveDirection direction);
  void Submit();
  void Cancel();

  // The object of the top-most graphic under a screen point (layouts brought up to date).
  GameObject* RaycastTop(glm::vec2 position);
  // Every graphic under the point, top-most first.
  void RaycastAll(glm::vec2 position, std::vector<Graphic*>& hits);
  bool IsPointerOverGameObject(int pointerId = PointerEventData::MOUSE_LEFT) const;
  // The pointer's state, or null when it does not exist.
  const PointerEventData* Pointer(int pointerId) const;

 private:
  PointerEventData* Find(int pointerId);
  PointerEventData* Acquire(int pointerId);
  void Release(PointerEventData& pointer);
  void HandleEnterExit(PointerEventData& pointer, GameObject* newEnter);
  void ProcessDrag(PointerEventData& pointer);
  void EndPress(PointerEventData& pointer, GameObject* over, bool click);
  void DeselectIfSelectionChanged(GameObject* pressed);

  std::array<PointerEventData, MAX_POINTERS> m_Pointers{};
  std::array<bool, MAX_POINTERS> m_PointerUsed{};
  std::vector<Canvas*> m_Canvases;
  std::vector<Graphic*> m_Hits;
  Ref<GameObject> m_Selected;
  Ref<GameObject> m_FirstSelected;
  bool m_Selecting = false;
  int m_PixelDragThreshold = 10;

  static inline std::vector<EventSystem*> s_Systems;
};

}  // namespace Engine::UI
