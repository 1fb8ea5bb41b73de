#pragma once
// Shows the system pointer on every screen but play: in the menus, the pause and the
// result the player points at buttons. In play (INGAME, TUTORIAL) the pointer belongs to
// the aim, whose owner shows or hides it.
#include "engine/core/Component.h"
#include "game/core/State.h"

namespace Vorlaine::Shooter {

class PointerVisibility : public Engine::Component {
 public:
  void Start() override;

  static bool IsPlay(Core::State state) { return state == Core::State::INGAME || state == Core::State::TUTORIAL; }

 private:
  void Apply(Core::State state);
};

}  // namespace Vorlaine::Shooter
