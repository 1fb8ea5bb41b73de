/*
 * Picks the ship's next move by cost, the lowest winning. Choose walks each candidate heading
 * through short time steps, adding Danger from the threats at each step and Placement once at the
 * end point. If the winner is hit early, a second pass scores dashes by their landing points
 * alone. Nothing is kept between calls, so the caller passes in the last heading.
 */
#include "game/content/PilotSteering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/Collider2D.h"
#include "game/shooter/player/PlayerController.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Content {
namespace {

float Square(float x) { return x * x; }

glm::vec2 Clamp(glm::vec2 p) { return glm::vec2(Shooter::PlayerController::ClampPosition(glm::vec3(p, 0))); }

}  // namespace

// Steps of 22.5 degrees counterclockwise from +x: 0 is right, 4 is up.
glm::vec2 PilotSteering::Heading(int i) {
  const float a = glm::radians(360.0f * static_cast<float>(i) / HEADINGS);
  return {std::cos(a), std::sin(a)};
}

// Full weight up to 0.12 s, then a straight fall to 0.4 at the last sample, 0.48 s; at 0.3 s it is
// 0.7.
float PilotSteering::Weight(float t) {
  constexpr float FULL = 0.12f, LAST = SAMPLES * SAMPLE_STEP, LEAST = 0.4f;
  return t <= FULL ? 1 : 1 - (1 - LEAST) * (t - FULL) / (LAST - FULL);
}

// Costs add up over the threats: a touch is 100, a near miss grows with the square of the lost
// clearance, so 0.6 of the 1.2 units left costs 2.5.
float PilotSteering::Danger(const PilotShip& ship, std::span<const Sighting> threats, glm::vec2 point, float t, float travelled) {
  float cost = 0;
  for (const Sighting& threat : threats) {
    // Too far to come within the clearance by then, whichever way either goes.
    if (threat.distance - ship.radius > CLEARANCE + travelled + glm::length(threat.velocity) * t) continue;
    // Where the threat will be is where the point is now, moved back by its motion.
    const float clearance = threat.collider->Distance(point - threat.velocity * t) - ship.radius;
    if (clearance <= 0) cost += HIT;
    else if (clearance < CLEARANCE) cost += NEAR * Square(1 - clearance / CLEARANCE);
  }
  return cost;
}

float PilotSteering::Placement(const PilotSenses& senses, glm::vec2 point, float t) {
  const glm::vec2 x = Shooter::Skills::Library::BodyRangeX(), y = Shooter::Skills::Library::BodyRangeY();
  float cost = 0;
  // Each edge counts on its own, which makes corners dearer: 1.25 units from one edge costs 1.5,
  // from two edges 3.
  for (const float edge : {point.x - x.x, x.y - point.x, point.y - y.x, y.y - point.y})
    if (edge < EDGE_ROOM) cost += EDGE * Square(1 - edge / EDGE_ROOM);
  for (const Warning& w : senses.Warnings()) {
    const float d = glm::length(point - w.position);
    // The time left is taken at the moment the ship would arrive, not now.
    if (w.secondsLeft - t < SPAWN_HEEDED && d < SPAWN_ROOM) cost += SPAWN * Square(1 - d / SPAWN_ROOM);
  }
  if (const Sighting* target = senses.Target()) {
    // From its outline: a big target is kept off as far as a small one.
    const float d = target->collider->Distance(point - target->velocity * t);
    // Free between KEEP_MIN and KEEP_MAX. Too close rises with the square (2 at distance 2), too
    // far only gently (0.6 at 9.5).
    if (d < KEEP_MIN) cost += 0.5f * Square(KEEP_MIN - d);
    else if (d > KEEP_MAX) cost += 0.3f * (d - KEEP_MAX);
  }
  return cost;
}

PilotSteering::Plan PilotSteering::Choose(const PilotShip& ship, const PilotSenses& senses, glm::vec2 lastHeading) const {
  const std::span<const Sighting> threats = senses.Threats();
  Plan plan;
  float best = std::numeric_limits<float>::infinity();
  // -1 stands still.
  for (int i = -1; i < HEADINGS; ++i) {
    const glm::vec2 heading = i < 0 ? glm::vec2(0) : Heading(i);
    // Damps jitter between near-equal headings: after a unit heading, keeping it is free, stopping
    // costs 0.3 and reversing 0.6.
    float cost = TURN * (1 - glm::dot(heading, lastHeading));
    bool hitSoon = false;
    glm::vec2 point = ship.position;
    for (int k = 1; k <= SAMPLES; ++k) {
      const float t = SAMPLE_STEP * k;
      // Clamping at every step lets a heading into a wall be judged by where the ship really ends
      // up.
      point = Clamp(ship.position + heading * ship.speed * t);
      const float danger = Danger(ship, threats, point, t, ship.speed * t);
      if (t <= HIT_SOON && danger >= HIT) hitSoon = true;
      cost += Weight(t) * danger;
    }
    cost += Placement(senses, point, SAMPLES * SAMPLE_STEP);
    // On a tie the earlier candidate stays, and standing still is tried first.
    if (cost < best) {
      best = cost;
      plan.heading = heading;
      plan.cornered = hitSoon;
    }
  }
  if (!plan.cornered) return plan;

  best = std::numeric_limits<float>::infinity();
  for (int i = 0; i < HEADINGS; ++i) {
    const glm::vec2 landing = Clamp(ship.position + Heading(i) * ship.dashLength);
    float cost = Placement(senses, landing, AFTER_DASH.back());
    // The travelled bound covers the dash plus normal flight, so Danger does not skip a threat the
    // landing could meet.
    for (const float t : AFTER_DASH) cost += Danger(ship, threats, landing, t, ship.dashLength + ship.speed * t);
    if (cost < best) {
      best = cost;
      plan.dash = Heading(i);
    }
  }
  return plan;
}

}  // namespace Vorlaine::Content
