#pragma once
// Base of the controls a player can select: it keeps its state (normal, highlighted,
// pressed, selected, disabled) from pointer and selection events, tints its target graphic
// by that state, and finds its neighbour in each direction for keyboard and gamepad
// navigation (the nearest control whose centre lies that way, unless set explicitly).
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class SelectableTransition { None, ColorTint };

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // real seconds: menus work while the game is paused
};

enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

class Selectable;

struct Navigation {
  NavigationMode mode = NavigationMode::Automatic;
  // Used in Explicit mode.
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable);
  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;

  Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  const ColorBlock& Colors() const { return m_Colors; }
  void SetColors(const ColorBlock& colors);
  SelectableTransition Transition() const { return m_Transition; }
  void SetTransition(SelectableTransition transition) { m_Transition = transition; }
  const Navigation& GetNavigation() const { return m_Navigation; }
  void SetNavigation(const Navigation& navigation) { m_Navigation = navigation; }

  SelectionState CurrentSelectionState() const;
  bool HasSelection() const { return m_HasSelection; }
  // Makes this the event system's selected object.
  void Select();

  // The neighbour a move in a world direction leads to, or null.
  Selectable* FindSelectable(glm::vec3 direction) const;
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;

  // Every enabled selectable on an active object.
  static const std::vector<Selectable*>& AllSelectables() { return s_Selectables; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

 protected:
  // Re-reads the state and starts the tint towards it (at once when `instant`).
  void EvaluateAndTransition(bool instant = false);
  // Forces the pressed look for a moment (a submitted button).
  void FlashPressed(float seconds);

 private:
  Color TargetTint(SelectionState state) const;

  bool m_Interactable = true;
  Ref<Graphic> m_TargetGraphic;
  ColorBlock m_Colors;
  SelectableTransition m_Transition = SelectableTransition::ColorTint;
  Navigation m_Navigation;

  int m_PointersDown = 0;
  int m_PointersInside = 0;
  bool m_HasSelection = false;
  float m_FlashLeft = 0;

  // The tint fade in progress.
  Color m_FadeFrom = Color::white;
  Color m_FadeTo = Color::white;
  float m_FadeTime = 0;
  float m_FadeDuration = 0;
  bool m_TintApplied = false;

  static inline std::vector<Selectable*> s_Selectables;
};

}  // namespace Engine::UI
