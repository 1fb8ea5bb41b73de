/*
 * Builds templates that, once instantiated, fill the arena with asteroid salvos as children of a
 * field object. The two functions at the end hold the patterns as lists of bands; `Field` wraps
 * one list in a template whose builder makes one salvo per band. A pattern's salvos are spawned
 * together, and their start delays alone put them in sequence. The bands are placed around the
 * field's own position, so the field has to stand at the arena's middle.
 */
#include "game/content/EyeAsteroidFields.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/content/HazardTemplates.h"
#include "game/shooter/enemies/Asteroids.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Content {

using Engine::GameObject;

namespace AsteroidFields {

// The order matters: the value times 90 is the salvo's turn in degrees, so Top (1) gives 90 and
// Bottom (3) gives 270.
enum class Side { Right, Top, Left, Bottom };

// One band across the arena, `at` from its middle, crossed from `side` after `wait` s.
struct Band {
  Side side;
  float at;
  float width;
  std::vector<float> speeds;
  float wait;
};

// A salvo waits, warns for 4 s and is gone 1.1 s after its launch: each band's `wait` keeps
// it inside the field's 8 s.
Engine::ObjectTemplate Field(const char* name, std::vector<Band> bands) {
  // The bands move into the lambda because it runs at instantiation, long after the argument is
  // gone. Each run copies the speeds out again, so one template can be instantiated repeatedly.
  return Engine::ObjectTemplate(name, [bands = std::move(bands)](GameObject& field) {
    const glm::vec2 arenaX = Shooter::Skills::Library::ARENA_X;
    const glm::vec2 arenaY = Shooter::Skills::Library::ARENA_Y;
    for (const Band& band : bands) {
      const bool acrossX = band.side == Side::Right || band.side == Side::Left;
      const float extent = acrossX ? arenaX.y - arenaX.x : arenaY.y - arenaY.x;
      AsteroidSalvoLayout layout{.angle = 90.0f * static_cast<float>(band.side),
                                 .bandCentre = 0,
                                 .bandLength = extent + 1,
                                 .bandWidth = band.width,
                                 .startX = extent / 2 + ASTEROID_RADIUS * 2,
                                 .speeds = band.speeds};
      // The offset is at right angles to the flight: a Right band at 3.2 shifts by (0, 3.2), a Top
      // band at -8 by (-8, 0).
      const glm::vec3 at = acrossX ? glm::vec3(0, band.at, 0) : glm::vec3(band.at, 0, 0);
      // The rotation stays identity, as the turn already travels in the layout's angle.
      GameObject& salvo = field.GetScene().Instantiate(AsteroidSalvoTemplate(std::move(layout)), field.GetTransform().Position() + at,
                                                       glm::quat(1, 0, 0, 0), &field.GetTransform());
      if (auto* asteroids = salvo.GetComponent<Shooter::Asteroids>()) asteroids->m_WaitingTimeBeforeStart = band.wait;
    }
  });
}

}  // namespace AsteroidFields

std::vector<Engine::ObjectTemplate> EyeAsteroidFields() {
  using AsteroidFields::Band;
  using AsteroidFields::Field;
  using AsteroidFields::Side;
  // Crossfire's side bands cover 1.2 to 5.2 above and below the middle, which leaves a lane 2.4
  // high until the Top band comes 1.9 s later.
  return {
      Field("Crossfire", {{Side::Right, 3.2f, 4, {22, 26, 24}, 0.3f},
                          {Side::Left, -3.2f, 4, {24, 22, 26}, 0.3f},
                          {Side::Top, 0, 5, {18, 21, 19}, 2.2f}}),
      Field("Columns", {{Side::Top, -8, 5, {18, 20, 19}, 0.3f},
                        {Side::Bottom, 0, 5, {20, 18, 21}, 1.2f},
                        {Side::Top, 8, 5, {19, 21, 18}, 2.1f}}),
      Field("Rows", {{Side::Right, 0, 5, {24, 27, 25}, 0.3f},
                     {Side::Left, 4, 4, {26, 23, 25}, 1.4f},
                     {Side::Right, -4, 4, {23, 26, 24}, 2.5f}}),
  };
}

std::vector<Engine::ObjectTemplate> EyeAsteroidFieldsPhase2() {
  using AsteroidFields::Band;
  using AsteroidFields::Field;
  using AsteroidFields::Side;
  // Grid's four columns are 4 wide and 6 apart, so gaps 2 wide stay open between them. Its last
  // wait, 2.7 s, is the longest here: with 4 s of warning and 1.1 s of flight it ends at 7.8 s.
  return {
      Field("Gates", {{Side::Top, -7.5f, 6, {20, 23, 21, 22}, 0.3f},
                      {Side::Top, 7.5f, 6, {22, 20, 23, 21}, 0.3f},
                      {Side::Right, 0, 5, {26, 28, 25, 27}, 1.5f},
                      {Side::Bottom, 0, 6, {21, 23, 20, 22}, 2.6f}}),
      Field("Pinwheel", {{Side::Left, 3.5f, 5, {25, 27, 24}, 0.3f},
                         {Side::Right, -3.5f, 5, {27, 24, 26}, 0.3f},
                         {Side::Top, -6, 5, {20, 22, 21}, 1.3f},
                         {Side::Bottom, 6, 5, {22, 20, 21}, 1.3f},
                         {Side::Right, 0, 4, {28, 25, 27}, 2.6f}}),
      Field("Grid", {{Side::Top, -9, 4, {20, 22, 21}, 0.3f},
                     {Side::Top, -3, 4, {22, 20, 21}, 0.9f},
                     {Side::Top, 3, 4, {21, 23, 20}, 1.5f},
                     {Side::Top, 9, 4, {23, 21, 22}, 2.1f},
                     {Side::Right, 0, 4, {27, 25, 28}, 2.7f}}),
  };
}

}  // namespace Vorlaine::Content
