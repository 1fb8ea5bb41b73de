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
  // Each heading is followed this far ahead (s), looked at every SAMPLE_STEP: close enough
  // that the ship never slips between two looks through a gap narrower than itself.
  static constexpr int SAMPLES = 12;
  static constexpr float SAMPLE_STEP = 0.04f;
  // A hit this soon on the best heading leaves only a dash.
  static constexpr float HIT_SOON = 0.25f;
  // Room kept between the ship's outline and a threat's.
  static constexpr float CLEARANCE = 1.2f;
  static constexpr float HIT = 100;
  static constexpr float NEAR = 10;
  // The distance kept from the target's outline.
  static constexpr float KEEP_MIN = 4;
  static constexpr float KEEP_MAX = 7.5f;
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
    bool cornered = false;  // even the best heading is hit within HIT_SOON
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
  // How much a moment `t` seconds ahead counts: the near future most.
  static float Weight(float t);
};

}  // namespace Vorlaine::Content
