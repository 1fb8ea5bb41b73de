#pragma once
// The input system's own UI actions (map "UI": Navigate, Submit, Cancel, Point, Click),
// built into the program. Screens make their own instance and enable its map:
//   m_PlayerInputAction = std::make_unique<DefaultInputActions>();
//   m_PlayerInputAction->UI().Enable();
//   m_PlayerInputAction->UI().Cancel().OnPerformed().Subscribe(...);
// Navigate reads the sticks as they are (no rounding to eight directions), the d-pad and
// WASD/arrows; Submit and Cancel are the keys and buttons with those usages (Enter, Escape,
// the south and east face buttons).
#include <memory>

#include "engine/input/InputActionAsset.h"

namespace Engine {

class DefaultInputActions {
 public:
  class UIActions {
   public:
    explicit UIActions(DefaultInputActions& wrapper) : m_Wrapper(&wrapper) {}
    InputAction& Navigate() const { return *m_Wrapper->m_Navigate; }
    InputAction& Submit() const { return *m_Wrapper->m_Submit; }
    InputAction& Cancel() const { return *m_Wrapper->m_Cancel; }
    InputAction& Point() const { return *m_Wrapper->m_Point; }
    InputAction& Click() const { return *m_Wrapper->m_Click; }
    InputActionMap& Get() const { return *m_Wrapper->m_UI; }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().Enabled(); }

   private:
    DefaultInputActions* m_Wrapper;
  };

  DefaultInputActions();
  InputActionAsset& asset() const { return *m_Asset; }
  UIActions UI() { return UIActions(*this); }

  // The built-in JSON text.
  static const char* Json();

 private:
  std::unique_ptr<InputActionAsset> m_Asset;
  InputActionMap* m_UI;
  InputAction* m_Navigate;
  InputAction* m_Submit;
  InputAction* m_Cancel;
  InputAction* m_Point;
  InputAction* m_Click;
};

}  // namespace Engine
