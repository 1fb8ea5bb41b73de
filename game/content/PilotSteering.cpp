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

glm::vec2 PilotSteering::Heading(int i) {
  const float a = glm::radians(360.0f * static_cast<float>(i) / HEADINGS);
  return {std::cos(a), std::sin(a)};
}

float PilotSteering::Weight(float t) {
  constexpr float FULL = 0.12f, LAST = SAMPLES * SAMPLE_STEP, LEAST = 0.4f;
  return t <= FULL ? 1 : 1 - (1 - LEAST) * (t - FULL) / (LAST - FULL);
}

float PilotSteering::Danger(const PilotShip& ship, std::span<const Sighting> threats, glm::vec2 point, float t, float travelled) {
  float cost = 0;
  for (const Sighting& threat : threats) {
    // Too far to come within the clearance by then, whichever way either goes (a turn
    // sweeps its parts near the ship along an arc about as far out as the ship).
    const float swing = std::abs(threat.spin) * t * (glm::length(ship.position - threat.position) + travelled);
    if (threat.distance - ship.radius > CLEARANCE + travelled + glm::length(threat.velocity) * t + swing) continue;
    const float clearance = threat.collider->Distance(threat.Then(point, t)) - ship.radius;
    if (clearance <= 0) cost += HIT;
    else if (clearance < CLEARANCE) cost += NEAR * Square(1 - clearance / CLEARANCE);
  }
  return cost;
}

float PilotSteering::Placement(const PilotSenses& senses, glm::vec2 point, float t) {
  const glm::vec2 x = Shooter::Skills::Library::BodyRangeX(), y = Shooter::Skills::Library::BodyRangeY();
  float cost = 0;
  for (const float edge : {point.x - x.x, x.y - point.x, point.y - y.x, y.y - point.y})
    if (edge < EDGE_ROOM) cost += EDGE * Square(1 - edge / EDGE_ROOM);
  for (const Warning& w : senses.Warnings()) {
    const float d = glm::length(point - w.position);
    if (w.secondsLeft - t < SPAWN_HEEDED && d < SPAWN_ROOM) cost += SPAWN * Square(1 - d / SPAWN_ROOM);
  }
  if (const Sighting* target = senses.Target()) {
    // From its outline: a big target is kept off as far as a small one.
    const float d = target->collider->Distance(target->Then(point, t));
    const float near = senses.TargetShielded() ? FLANK_MIN : KEEP_MIN;
    const float far = senses.TargetShielded() ? FLANK_MAX : KEEP_MAX;
    if (d < near) cost += 0.5f * Square(near - d);
    else if (d > far) cost += 0.3f * (d - far);
  }
  return cost;
}

PilotSteering::Plan PilotSteering::Choose(const PilotShip& ship, const PilotSenses& senses, glm::vec2 lastHeading) const {
  const std::span<const Sighting> threats = senses.Threats();
  // Round a shielded target, the way the ship already turns.
  glm::vec2 orbit(0);
  if (senses.TargetShielded()) {
    const glm::vec2 to = senses.Target()->position - ship.position;
    const glm::vec2 across = glm::length(to) > 1e-4f ? glm::vec2(-to.y, to.x) / glm::length(to) : glm::vec2(0);
    orbit = glm::dot(across, lastHeading) >= 0 ? across : -across;
  }
  Plan plan;
  float best = std::numeric_limits<float>::infinity();
  // -1 stands still.
  for (int i = -1; i < HEADINGS; ++i) {
    const glm::vec2 heading = i < 0 ? glm::vec2(0) : Heading(i);
    float cost = TURN * (1 - glm::dot(heading, lastHeading));
    if (orbit != glm::vec2(0)) cost += ORBIT * (1 - glm::dot(heading, orbit));
    bool hitSoon = false;
    glm::vec2 point = ship.position;
    for (int k = 1; k <= SAMPLES; ++k) {
      const float t = SAMPLE_STEP * k;
      point = Clamp(ship.position + heading * ship.speed * t);
      const float danger = Danger(ship, threats, point, t, ship.speed * t);
      if (t <= HIT_SOON && danger >= HIT) hitSoon = true;
      cost += Weight(t) * danger;
    }
    cost += Placement(senses, point, SAMPLES * SAMPLE_STEP);
    if (cost < best) {
      best = cost;
      plan.heading = heading;
      plan.cornered = hitSoon;
    }
  }
  if (plan.cornered) {
    plan.dash = SafestDash(ship, senses);
  } else if (senses.TargetShielded()) {
    plan.dash = Flank(ship, senses);
    plan.flank = plan.dash.has_value();
  }
  return plan;
}

// What landing at `landing` costs once the dash's untouchable moment is over.
float PilotSteering::Landing(const PilotShip& ship, const PilotSenses& senses, glm::vec2 landing) {
  float cost = Placement(senses, landing, AFTER_DASH.back());
  for (const float t : AFTER_DASH) cost += Danger(ship, senses.Threats(), landing, t, ship.dashLength + ship.speed * t);
  return cost;
}

std::optional<glm::vec2> PilotSteering::SafestDash(const PilotShip& ship, const PilotSenses& senses) {
  std::optional<glm::vec2> safest;
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i < HEADINGS; ++i) {
    const float cost = Landing(ship, senses, Clamp(ship.position + Heading(i) * ship.dashLength));
    if (cost < best) {
      best = cost;
      safest = Heading(i);
    }
  }
  return safest;
}

std::optional<glm::vec2> PilotSteering::Flank(const PilotShip& ship, const PilotSenses& senses) {
  const glm::vec2 to = senses.Target()->position - ship.position;
  const float d = glm::length(to);
  if (d < 1e-4f || d + BEHIND > ship.dashLength) return std::nullopt;
  const glm::vec2 landing = Clamp(ship.position + to / d * ship.dashLength);
  if (glm::length(landing - ship.position) < d + BEHIND) return std::nullopt;  // the edge stops it short
  // Only somewhere nothing is about to reach, and off the edges.
  if (Landing(ship, senses, landing) >= NEAR) return std::nullopt;
  return to / d;
}

}  // namespace Vorlaine::Content
