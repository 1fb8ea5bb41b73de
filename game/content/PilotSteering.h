#pragma once
// Where the built-in pilot flies: it tries sixteen headings and standing still, follows
// each a little into the future against where every threat is heading, and takes the one
// that stays clear of them, keeps its distance from the target (close enough to hit it,
// not so close that it is caught), keeps off the places where wave content is about to
// appear and out of the arena's edges and corners. When
// every way still ends in a hit it looks for the dash that lands safest.
#include <array>
#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "game/content/PilotSenses.h"

namespace Vorlaine::Content {

struct PilotShip {
  glm::vec2 position{0};
  float speed = 9;
  float radius = 0.3f;
  float dashLength = 5;
};

class PilotSteering {
 public:
  static constexpr int HEADINGS = 16;
  // How far ahead each heading is followed (s), and how much each moment counts.
  static constexpr std::array<float, 3> HORIZONS{0.1f, 0.25f, 0.5f};
  static constexpr std::array<float, 3> HORIZON_WEIGHTS{1.0f, 0.7f, 0.4f};
  // Room kept between the ship's outline and a threat's.
  static constexpr float CLEARANCE = 1.2f;
  static constexpr float HIT = 100;
  static constexpr float NEAR = 10;
  // The distance kept from the target.
  static constexpr float KEEP_MIN = 4.5f;
  static constexpr float KEEP_MAX = 8;
  // The band along the arena's edges the ship keeps out of.
  static constexpr float EDGE_ROOM = 2.5f;
  static constexpr float EDGE = 6;
  static constexpr float TURN = 0.3f;
  // The room kept around a place where content appears, in its last moments of warning.
  static constexpr float SPAWN_ROOM = 3;
  static constexpr float SPAWN_HEEDED = 1.5f;
  static constexpr float SPAWN = 8;
  // A dash makes the ship untouchable this long; where it lands must be clear after.
  static constexpr std::array<float, 2> AFTER_DASH{0.45f, 0.75f};

  struct Plan {
    glm::vec2 heading{0};  // unit, or zero to stand still
    bool cornered = false;  // even the best heading is hit within HORIZONS[1]
    std::optional<glm::vec2> dash;  // the safest dash, when cornered
  };

  Plan Choose(const PilotShip& ship, const PilotSenses& senses, glm::vec2 lastHeading) const;

 private:
  // What meeting the threats costs at `point`, `t` seconds from now, the ship having gone
  // at most `travelled` from where it is.
  static float Danger(const PilotShip& ship, std::span<const Sighting> threats, glm::vec2 point, float t, float travelled);
  // What standing at `point` costs apart from the threats: the edges, the places where
  // content appears and the target's distance.
  static float Placement(const PilotSenses& senses, glm::vec2 point, float t);
  static glm::vec2 Heading(int i);
};

}  // namespace Vorlaine::Content
