#pragma once
// The on-screen controls of the arena: a movement joystick on the left half of the screen
// and an aim joystick on the right half, each appearing where the finger lands.
namespace Engine {
class Scene;
}
namespace Parlwick::Controls {
class MovableVirtualJoystick;
}

namespace Vorlaine::Content {

struct ArenaControls {
  Parlwick::Controls::MovableVirtualJoystick* movement;
  Parlwick::Controls::MovableVirtualJoystick* aim;
};

ArenaControls AddArenaControls(Engine::Scene& scene);

}  // namespace Vorlaine::Content
