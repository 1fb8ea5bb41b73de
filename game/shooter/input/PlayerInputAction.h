#pragma once
// Typed wrapper of the "New Controls" action asset, whose JSON text is built into the
// program (from assets/input/NewControls.json). It finds map "Player" and its five actions
// when created and throws std::out_of_range if any is missing.
//
// Receivers of IPlayerActions get the started, performed and canceled notifications of the
// five actions; a receiver removes itself (RemoveCallbacks) before it is destroyed.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputActionAsset.h"

namespace Vorlaine::Shooter {

class PlayerInputAction {
 public:
  using CallbackContext = Engine::InputAction::CallbackContext;

  class IPlayerActions {
   public:
    virtual ~IPlayerActions() = default;
    virtual void OnMovement(const CallbackContext& context) = 0;
    virtual void OnDash(const CallbackContext& context) = 0;
    virtual void OnShoot(const CallbackContext& context) = 0;
    virtual void OnAim(const CallbackContext& context) = 0;
    virtual void OnPause(const CallbackContext& context) = 0;
  };

  // The view of the "Player" map.
  struct PlayerActions {
    PlayerInputAction* m_Wrapper;

    explicit PlayerActions(PlayerInputAction& wrapper) : m_Wrapper(&wrapper) {}
    Engine::InputAction& Movement() const { return *m_Wrapper->m_Player_Movement; }
    Engine::InputAction& Dash() const { return *m_Wrapper->m_Player_Dash; }
    Engine::InputAction& Shoot() const { return *m_Wrapper->m_Player_Shoot; }
    Engine::InputAction& Aim() const { return *m_Wrapper->m_Player_Aim; }
    Engine::InputAction& Pause() const { return *m_Wrapper->m_Player_Pause; }
    Engine::InputActionMap& Get() const { return *m_Wrapper->m_Player; }
    operator Engine::InputActionMap&() const { return Get(); }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().Enabled(); }

    void AddCallbacks(IPlayerActions* instance) const;
    void RemoveCallbacks(IPlayerActions* instance) const;
    void SetCallbacks(IPlayerActions* instance) const;
  };

  PlayerInputAction();
  ~PlayerInputAction();
  PlayerInputAction(const PlayerInputAction&) = delete;
  PlayerInputAction& operator=(const PlayerInputAction&) = delete;

  // Destroys the asset; the wrapper is unusable afterwards.
  void Dispose();

  std::unique_ptr<Engine::InputActionAsset> asset;

  const std::optional<Engine::InputBinding>& bindingMask() const { return asset->BindingMask(); }
  void bindingMask(std::optional<Engine::InputBinding> mask) { asset->SetBindingMask(std::move(mask)); }
  std::optional<std::vector<Engine::InputDevice*>> devices() const { return asset->Devices(); }
  void devices(std::optional<std::vector<Engine::InputDevice*>> list) { asset->SetDevices(std::move(list)); }
  const std::vector<Engine::InputControlScheme>& controlSchemes() const { return asset->ControlSchemes(); }
  bool Contains(const Engine::InputAction& action) const { return asset->Contains(action); }
  // The asset's actions, map by map.
  std::vector<Engine::InputAction*>::const_iterator begin() const { return m_Actions.begin(); }
  std::vector<Engine::InputAction*>::const_iterator end() const { return m_Actions.end(); }
  void Enable() { asset->Enable(); }
  void Disable() { asset->Disable(); }
  // Every binding of the asset, map by map.
  std::vector<Engine::InputBinding> bindings() const;
  Engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
    return asset->FindAction(actionNameOrId, throwIfNotFound);
  }
  int FindBinding(const Engine::InputBinding& bindingMask, Engine::InputAction*& action) const {
    return asset->FindBinding(bindingMask, action);
  }

  PlayerActions Player() { return PlayerActions(*this); }
  const Engine::InputControlScheme& GamepadScheme();
  const Engine::InputControlScheme& KBMScheme();

  // The built-in JSON text of the asset.
  static const char* Json();

 private:
  friend struct PlayerActions;
  static constexpr int CALLBACKS_PER_RECEIVER = 15;
  const Engine::InputControlScheme& Scheme(int32_t& index, std::string_view name);

  Engine::InputActionMap* m_Player;
  Engine::InputAction* m_Player_Movement;
  Engine::InputAction* m_Player_Dash;
  Engine::InputAction* m_Player_Shoot;
  Engine::InputAction* m_Player_Aim;
  Engine::InputAction* m_Player_Pause;
  std::vector<IPlayerActions*> m_PlayerActionsCallbackInterfaces;
  // The subscriptions of each receiver, in the order of m_PlayerActionsCallbackInterfaces.
  std::vector<std::array<Engine::Connection, CALLBACKS_PER_RECEIVER>> m_PlayerActionsCallbackConnections;
  int32_t m_GamepadSchemeIndex = -1;
  int32_t m_KBMSchemeIndex = -1;
  std::vector<Engine::InputAction*> m_Actions;
};

}  // namespace Vorlaine::Shooter
