#pragma once
// Feeds the UI event system from the input system: every touch and mouse button goes to the
// pointer routing in the order it happened (touches by slot, the mouse as ids -1, -2, -3 for
// its left, right and middle buttons). Moves of a pointer are gathered and only the latest
// is routed, at its next press or release or at the end of the input stage, since each
// routed move costs a raycast through the canvases. The built-in UI actions drive selection: Navigate moves it
// (once when the stick or key is pushed, again after 0.5 s, then every 0.1 s of real time,
// so menus work while the game is paused), Submit and Cancel go to the selected object.
// Put it on the event system's object; without one there it serves EventSystem::Current().
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/DefaultInputActions.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

struct PointerInput;

namespace UI {
class EventSystem;
}

class UIInputModule : public Component {
 public:
  float m_MoveDeadzone = 0.6f;
  float m_MoveRepeatDelay = 0.5f;
  float m_MoveRepeatRate = 0.1f;

  // The UI actions this module reads (its own instance).
  DefaultInputActions& Actions() { return *m_Actions; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  UI::EventSystem* Target() const;
  void HandlePointer(const PointerInput& p);
  void HandleNavigation();
  void Move(int pointerId, glm::vec2 position);
  void FlushMove(UI::EventSystem& es, int pointerId);
  void FlushMoves();

  // Pending moves by pointer id + 3 (mouse -3..-1, fingers 0 and up).
  static constexpr int MOVE_SLOTS = 3 + 16;
  struct PendingMove {
    glm::vec2 position{0};
    bool pending = false;
  };
  PendingMove m_Moves[MOVE_SLOTS];

  std::unique_ptr<DefaultInputActions> m_Actions;
  std::vector<ScopedConnection> m_Connections;
  UI::MoveDirection m_LastDirection = UI::MoveDirection::None;
  double m_NextMoveTime = 0;
};

}  // namespace Engine
