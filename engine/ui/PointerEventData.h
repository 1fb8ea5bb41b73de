#pragma once
// What the event system tells handlers about an event. Positions are screen pixels from the
// bottom-left corner. Pointer ids: the mouse buttons are -1 (left), -2 (right) and -3
// (middle); fingers are 0 and up, one id per finger for as long as it touches.
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine::UI {

enum class MoveDirection { Left, Up, Right, Down, None };

struct BaseEventData {
  bool used = false;
  void Use() { used = true; }
};

struct AxisEventData : BaseEventData {
  MoveDirection moveDir = MoveDirection::None;
};

struct PointerEventData : BaseEventData {
  static constexpr int MOUSE_LEFT = -1;
  static constexpr int MOUSE_RIGHT = -2;
  static constexpr int MOUSE_MIDDLE = -3;

  int pointerId = MOUSE_LEFT;
  glm::vec2 position{0};
  glm::vec2 delta{0};         // since the previous event of this pointer
  glm::vec2 pressPosition{0};  // where the current press began

  Ref<GameObject> pointerEnter;     // the object the pointer is over
  Ref<GameObject> pointerPress;     // the object that took the press (a down or click handler)
  Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
  Ref<GameObject> pointerDrag;      // the object being dragged
  Ref<GameObject> pointerCurrentRaycast;  // the top-most graphic's object under the pointer
  Ref<GameObject> lastPress;        // the object of the previous press, for double clicks
  bool pressed = false;       // between down and up
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // a potential-drag handler may turn it off
  int clickCount = 0;
  double clickTime = 0;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  bool IsMouse() const { return pointerId < 0; }
};

}  // namespace Engine::UI
