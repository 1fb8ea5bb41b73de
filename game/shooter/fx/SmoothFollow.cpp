/*
 * Moves the object towards the target's position plus offset each frame, in one of three modes;
 * without a target it stays put.
 */
#include "game/shooter/fx/SmoothFollow.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"

namespace Vorlaine::Shooter {

void SmoothFollow::Update() {
  Engine::Transform* followed = target.Get();
  if (!followed) return;
  Engine::Transform& self = GetTransform();
  const float dt = Engine::Time::DeltaTime();
  const glm::vec3 own = self.Position();
  const glm::vec3 goal = followed->Position() + offset;
  // OnlyX wins when both flags are set. The single-axis modes leave rotation and velocity alone.
  if (OnlyX) {
    self.SetPosition(Engine::Vectors::MoveTowards(own, glm::vec3(goal.x, own.y, own.z), smoothPosition * dt));
  } else if (OnlyY) {
    self.SetPosition(Engine::Vectors::MoveTowards(own, glm::vec3(own.x, goal.y, own.z), smoothPosition * dt));
  } else {
    // The smoothing time shrinks with the frame time, so smoothPosition reads as a rate.
    const float smoothTime = smoothPosition != 0 ? dt / smoothPosition : 0;
    // At smoothPosition 0.125 and a 0.016 s frame, smoothTime is 0.128 s. velocity carries the
    // spring's state between frames.
    self.SetPosition(Engine::Vectors::SmoothDamp(own, goal, velocity, smoothTime, dt));
    self.SetRotation(Engine::Quaternions::Slerp(self.Rotation(), followed->Rotation(), smoothRotation));
  }
}

}  // namespace Vorlaine::Shooter
