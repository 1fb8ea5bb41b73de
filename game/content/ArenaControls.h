#pragma once
// The on-screen controls of the arena: a movement joystick on the left half of the screen
// and an aim joystick on the right half, each appearing where the finger lands.
namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Parlwick::Controls {
class MovableVirtualJoystick;
}

namespace Vorlaine::Content {

struct ArenaControls {
  Engine::GameObject* canvas;
  Parlwick::Controls::MovableVirtualJoystick* movement;
  Parlwick::Controls::MovableVirtualJoystick* aim;
};

ArenaControls AddArenaControls(Engine::Scene& scene);

}  // namespace Vorlaine::Content
