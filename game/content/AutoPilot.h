#pragma once
// The built-in pilot, for runs with nobody at the controls (headless quick starts) and for
// the demo a window shows with --autopilot. It plays through the same on-screen joysticks
// and dash button a player uses, seeing no faster than a player does (PilotSenses): it aims
// at the nearest enemy (a boss is one), flies where no threat will be (PilotSteering),
// dashes when every way ahead is hit, and lets the gauge cool when an overheat would waste
// the ship's super-skill. Any control a player touches takes the ship back for good.
#include <random>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/content/PilotSenses.h"
#include "game/content/PilotSteering.h"

namespace Vorlaine::Shooter {
class PlayerBehaviour;
}

namespace Vorlaine::Content {

class AutoPilot : public Engine::Component {
 public:
  // The gun stops at this gauge and fires again once it has cooled to RESUME_FIRE...
  static constexpr float HOLD_FIRE = 0.85f;
  static constexpr float RESUME_FIRE = 0.55f;
  // ...unless this many enemies are within SUPER_REACH, worth the super-skill.
  static constexpr int SUPER_WORTH = 4;
  static constexpr float SUPER_REACH = 6;
  // Player bullets fly about this fast: the aim leads a moving target by the flight time.
  static constexpr float LEAD_SPEED = 16;
  // A thumb's aim wanders this far either side (degrees), settling anew this often (s).
  static constexpr float AIM_WANDER = 5;
  static constexpr float AIM_SETTLE = 0.3f;

  void Start() override;
  void Update() override;

 private:
  void Fly(Shooter::PlayerBehaviour& ship);
  void Aim(const Shooter::PlayerBehaviour& ship, glm::vec2 position);
  bool ShouldFire(const Shooter::PlayerBehaviour& ship);
  bool CanDash(const Shooter::PlayerBehaviour& ship) const;
  // A heading that roams the arena, for when nothing asks for one.
  glm::vec2 Roam(glm::vec2 position);
  void LetGo();

  // The pilot's own chances, from the run's seed: it never draws from the game's generator.
  std::minstd_rand m_Chance;
  PilotSenses m_Senses;
  PilotSteering m_Steering;
  glm::vec2 m_Heading{0};
  float m_AimOff = 0;  // radians
  float m_AimSettled = 0;
  bool m_Cooling = false;
  // A dash is pressed the frame after the stick points its way, as a thumb does.
  bool m_DashNext = false;
  float m_RoamClock = 0;
  bool m_Holding = false;
  bool m_PlayerTookOver = false;
  Engine::ScopedConnection m_PlayerInput;
};

}  // namespace Vorlaine::Content
