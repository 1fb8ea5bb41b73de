#pragma once
// The background load of the game's main scene, as the intro drives it: progress climbs to
// at most 0.9 while activation is held back; once activation is allowed and the work is
// finished the scene activates and the load is done.
namespace Vorlaine::Shooter {

class SceneLoadOperation {
 public:
  virtual ~SceneLoadOperation() = default;
  virtual float Progress() const = 0;
  virtual bool IsDone() const = 0;
  virtual void SetAllowSceneActivation(bool allow) = 0;
};

}  // namespace Vorlaine::Shooter
