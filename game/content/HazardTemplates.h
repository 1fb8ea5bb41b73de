#pragma once
// The arena hazards as wave content: the asteroid salvo with its warning band, the laser
// fence with its emitters and lightning lines, and a hub of electric discs. All are neon
// shapes in the palette's SecondColor; their colliders are tagged "Enemy" on the hazard
// layer, so they hurt the ship and nothing else meets them. Each layout is in the frame of
// the spawned root (the wave part's position); HazardContent works them out from a wave file.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ObjectTemplate.h"
#include "game/shooter/enemies/LaserDirection.h"

namespace Vorlaine::Content {

struct AsteroidSalvoLayout {
  float angle;         // degrees about z: the asteroids fly along the salvo's -x
  float bandCentre;    // along the salvo's x
  float bandLength;
  float bandWidth;     // what the band grows to across the flight
  float startX;        // where the asteroids wait, along the salvo's x
  std::vector<float> speeds;  // one asteroid each, spread across the band
};

struct LaserFenceLayout {
  Shooter::LaserDirection direction;
  float speed;
  glm::vec2 end1, end2;  // the beam's ends from the part, end2 = end1 + beam axis * length
  float lifetime;
};

struct ElectricDiscsLayout {
  int count;
  float radius;
  float spin;  // degrees per second
  float lifetime;
};

inline constexpr float ASTEROID_RADIUS = 0.45f;
inline constexpr float DISC_RADIUS = 0.55f;

Engine::ObjectTemplate AsteroidSalvoTemplate(AsteroidSalvoLayout layout);
Engine::ObjectTemplate LaserFenceTemplate(LaserFenceLayout layout);
Engine::ObjectTemplate ElectricDiscsTemplate(ElectricDiscsLayout layout);

}  // namespace Vorlaine::Content
