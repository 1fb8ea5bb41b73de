#pragma once
// What the built-in pilot sees of the arena each frame, through the physics queries a
// player's eyes stand for. A threat is anything the ship takes damage from on contact: a
// collider tagged "Enemy", "EnemyBullet" or "Shield", whatever made it (enemies, bullets,
// hazards, bosses), and any shape on the warnings layer (where a hazard is about to strike).
// A target is anything tagged "Enemy" that the ship's bullets can meet (a boss, not a
// laser). Where a thing is heading is read from where it was the frame before, and how it
// turns (a swinging shield, a turning laser) from how it was turned.
//
// It sees too whether a shield (a collider tagged "Shield") stands between the ship and the
// target, and where wave content is about to appear: a wave part that shows its apparition
// effect spawns there when its delay runs out, as the effect tells a player.
//
// The pilot is no faster than a player: a thing that has just appeared goes unnoticed for
// a reaction time (REACTION, give or take, drawn for each), and a change of course takes
// about as long to be taken in (the motion it goes by follows the real one with that lag).
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {
class Collider2D;
}

namespace Vorlaine::Content {

struct Warning {
  glm::vec2 position{0};
  float secondsLeft = 0;  // before the content appears
};

struct Sighting {
  const Engine::Collider2D* collider = nullptr;
  glm::vec2 position{0};  // of its object
  glm::vec2 velocity{0};  // world units per second of game time
  float spin = 0;         // radians per second, about its object's position
  float distance = 0;     // from the ship's centre to its outline

  // Where `point` stands, `t` seconds from now, to the thing as it is now: its motion (the
  // move and the turn) undone, so its collider can measure it where it is.
  glm::vec2 Then(glm::vec2 point, float t) const;
};

class PilotSenses {
 public:
  // Threats farther than this cannot reach the ship before the pilot looks again and again.
  static constexpr float NEAR_RADIUS = 9;
  // Enough to see the whole arena from anywhere in it.
  static constexpr float FAR_RADIUS = 30;
  static constexpr size_t CAPACITY = 128;
  static constexpr size_t WARNINGS = 32;
  // A jump faster than this is a pooled object taken again elsewhere, not a motion.
  static constexpr float MAX_TRACKED_SPEED = 40;
  static constexpr float REACTION = 0.2f;
  static constexpr float FASTEST_REACTION = 0.12f;
  static constexpr float SLOWEST_REACTION = 0.3f;

  // An enemy the ship's bullets can meet (hazards are tagged as enemies too, but cannot be shot).
  static bool Shootable(const Engine::Collider2D& c);

  // Looks around `ship` after `dt` seconds of game time since the last look; `chance`
  // draws the reaction times.
  void Look(glm::vec2 ship, float dt, std::minstd_rand& chance);

  std::span<const Sighting> Threats() const { return {m_Threats.data(), m_ThreatCount}; }
  // The nearest target, anywhere in the arena; null when there is none.
  const Sighting* Target() const { return m_HasTarget ? &m_Target : nullptr; }
  std::span<const Warning> Warnings() const { return {m_Warnings.data(), m_WarningCount}; }
  // A shield stands in the line of fire to the target: shots at it are stopped.
  bool TargetShielded() const { return m_TargetShielded; }

 private:
  // Fills `out` from the colliders within `radius`; returns how many.
  size_t Query(glm::vec2 ship, float radius, std::span<Engine::Collider2D*> out) const;
  // The threats and the target around the ship.
  void LookAround(glm::vec2 ship, float dt, std::minstd_rand& chance);
  bool Shielded(glm::vec2 ship) const;
  void WatchApparitions();
  // Null while the collider has not been in sight for REACTION seconds.
  const Sighting* See(const Engine::Collider2D& collider, glm::vec2 ship, float dt, std::minstd_rand& chance);

  // What the pilot has taken in of each collider, by its handle slot.
  struct Seen {
    uint32_t slot = 0;
    uint32_t generation = 0;
    long look = -1;
    float watched = 0;   // seconds in sight
    float reaction = 0;  // seconds in sight before it is noticed
    glm::vec2 position{0};
    glm::vec2 velocity{0};
    float angle = 0;
    float spin = 0;
  };
  Sighting m_Seeing;
  // Room for the handles of a busy scene from the start; it grows, once, for a busier one.
  static constexpr size_t FIRST_SLOTS = 1 << 15;
  std::vector<Seen> m_Seen = std::vector<Seen>(FIRST_SLOTS);
  long m_Look = 0;

  std::array<Engine::Collider2D*, CAPACITY> m_Found{};
  std::array<Sighting, CAPACITY> m_Threats{};
  size_t m_ThreatCount = 0;
  Sighting m_Target;
  bool m_HasTarget = false;
  bool m_TargetShielded = false;
  std::array<Warning, WARNINGS> m_Warnings{};
  size_t m_WarningCount = 0;
};

}  // namespace Vorlaine::Content
