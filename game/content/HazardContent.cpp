/*
 * Turns a hazard entry of a wave file into a template ready to spawn. `Read` picks a reader by the
 * entry's kind; the reader checks the fields against the limits below, converts arena measures
 * into the hazard's own frame and fills a layout. A bad value ends the reading through `Fail`,
 * which has to throw, since the code after it relies on the value being good.
 */
#include "game/content/HazardContent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "game/content/HazardTemplates.h"

namespace Vorlaine::Content {

using Shooter::ArenaBounds;
using Shooter::LaserDirection;
using Shooter::WaveContent;
using Shooter::WaveContentPlace;
using Shooter::WaveEntry;

namespace HazardReading {

constexpr float MIN_LIFETIME = 4;
constexpr float MAX_LIFETIME = 120;
constexpr float MAX_LASER_SPEED = 12;
constexpr float DEFAULT_BAND_WIDTH = 6.9f;
// Here and in the speeds below, x is the lowest value allowed and y the highest, both included.
constexpr glm::vec2 BAND_WIDTHS{1.5f, 8};
constexpr glm::vec2 ASTEROID_SPEEDS{5, 60};
constexpr float MAX_ORBIT = 6;
constexpr float MAX_SPIN = 360;
constexpr float ROCKS_OUT_OF_SIGHT = 3.5f;

// The sides asteroids come from, with the salvo's turn that points its +x at them.
constexpr std::array<std::pair<std::string_view, float>, 4> SIDES = {{{"Right", 0}, {"Top", 90}, {"Left", 180}, {"Bottom", 270}}};

glm::vec2 Centre(const ArenaBounds& a) { return {(a.x.x + a.x.y) / 2, (a.y.x + a.y.y) / 2}; }

float Lifetime(WaveEntry& entry) { return entry.Number("Lifetime", MIN_LIFETIME, MAX_LIFETIME); }

// Builds a moving fence whose beam stands across its motion. The direction names the way it moves,
// so a HORIZONTAL fence has an upright beam.
WaveContent Laser(WaveEntry& entry, const WaveContentPlace& place) {
  const std::string direction = entry.Name("Direction");
  if (direction != "HORIZONTAL" && direction != "VERTICAL")
    entry.Fail(fmt::format("'Direction' is '{}', not HORIZONTAL or VERTICAL", direction));
  LaserFenceLayout layout;
  layout.direction = direction == "HORIZONTAL" ? LaserDirection::HORIZONTAL : LaserDirection::VERTICAL;
  // The sign gives the way along the axis, hence the range on both sides of 0.
  layout.speed = entry.Number("Speed", -MAX_LASER_SPEED, MAX_LASER_SPEED);
  layout.lifetime = Lifetime(entry);
  // From wall to wall across the way it moves.
  const bool alongY = layout.direction == LaserDirection::HORIZONTAL;
  const glm::vec2 beam = alongY ? glm::vec2(0, 1) : glm::vec2(1, 0);
  const glm::vec2 walls = alongY ? place.arena.y : place.arena.x;
  const float at = alongY ? place.position.y : place.position.x;
  // The ends are relative to the entry's position: with walls at -7 and 7 and the fence at y 2,
  // they lie at -9 and 5.
  layout.end1 = beam * (walls.x - at);
  layout.end2 = beam * (walls.y - at);
  return {LaserFenceTemplate(layout), 0};
}

// Reads the list of speeds, at most MAX_ASTEROIDS long. Failures are reported on the item and not
// on the whole entry, so the message can point at the one that is wrong.
std::vector<float> Speeds(WaveEntry& entry) {
  std::vector<float> speeds;
  for (const WaveEntry& item : entry.Field("Speeds").ListItems(HazardContent::MAX_ASTEROIDS, "speed")) {
    const nlohmann::json& v = item.Value();
    if (!v.is_number()) item.Fail(fmt::format("expected a speed, got {}", v.dump()));
    const float speed = v.get<float>();
    if (speed < ASTEROID_SPEEDS.x || speed > ASTEROID_SPEEDS.y)
      item.Fail(fmt::format("the speed is {}, outside {}..{}", speed, ASTEROID_SPEEDS.x, ASTEROID_SPEEDS.y));
    speeds.push_back(speed);
  }
  return speeds;
}

WaveContent AsteroidSalvo(WaveEntry& entry, const WaveContentPlace& place) {
  const std::string from = entry.Name("From");
  const auto side = std::find_if(SIDES.begin(), SIDES.end(), [&](const auto& s) { return s.first == from; });
  // `side` is dereferenced just below, so this must not return when nothing was found.
  if (side == SIDES.end()) entry.Fail(fmt::format("'From' is '{}', not Right, Left, Top or Bottom", from));
  AsteroidSalvoLayout layout;
  layout.angle = side->second;
  layout.bandWidth = entry.OptionalNumber("Width", DEFAULT_BAND_WIDTH, BAND_WIDTHS.x, BAND_WIDTHS.y);
  layout.speeds = Speeds(entry);

  // Comparing floats exactly works here, because the angle is copied unchanged from the table.
  const bool acrossX = side->second == 0 || side->second == 180;
  const glm::vec2 flight = acrossX ? place.arena.x : place.arena.y;
  const glm::vec2 across = acrossX ? place.arena.y : place.arena.x;
  const float at = acrossX ? place.position.y : place.position.x;
  const float half = layout.bandWidth / 2;
  // Only the band's width is checked, at right angles to the flight. At y 2 the default width of
  // 6.9 covers -1.45 to 5.45; touching the edge is allowed.
  if (at - half < across.x || at + half > across.y)
    entry.Fail(fmt::format("a band {} wide at {} leaves the arena ({}..{})", layout.bandWidth, at, across.x, across.y));
  // In the salvo's frame, whose +x points at the side the rocks come from.
  const float angle = glm::radians(layout.angle);
  // Rounding removes the tiny remainder that the cosine of 90 degrees leaves in floats, so Top
  // gives exactly (0, 1).
  const glm::vec2 towardsSide(std::round(std::cos(angle)), std::round(std::sin(angle)));
  const float extent = flight.y - flight.x;
  // How far the arena's centre lies from the entry towards the rocks' side. For Top at y 3 in an
  // arena centred on 0 it is -3, and an offset across the flight drops out.
  layout.bandCentre = glm::dot(Centre(place.arena) - place.position, towardsSide);
  layout.bandLength = extent + 1;
  // Out of sight until they fly, on any screen shape.
  layout.startX = layout.bandCentre + extent / 2 + ROCKS_OUT_OF_SIGHT;
  return {AsteroidSalvoTemplate(std::move(layout)), 0};
}

WaveContent ElectricDiscs(WaveEntry& entry, const WaveContentPlace& place) {
  ElectricDiscsLayout layout;
  // Radius and spin may be left out and are then 0, which suits a single disc standing still.
  layout.count = entry.WholeNumber("Count", 1, HazardContent::MAX_DISCS);
  layout.radius = entry.OptionalNumber("Radius", 0, 0, MAX_ORBIT);
  layout.spin = entry.OptionalNumber("Spin", 0, -MAX_SPIN, MAX_SPIN);
  layout.lifetime = Lifetime(entry);
  // Neighbours on the circle stand 2 r sin(pi / n) apart.
  const float gap = layout.count > 1 ? 2 * layout.radius * std::sin(glm::pi<float>() / static_cast<float>(layout.count)) : 0;
  if (layout.count > 1 && gap < 2 * DISC_RADIUS)
    entry.Fail(fmt::format("{} discs on a circle of radius {} would overlap", layout.count, layout.radius));
  // The margin is the orbit plus one disc radius, so the whole circle the discs sweep has to fit
  // in the arena, not just where they start.
  if (!place.arena.Contains(place.position, layout.radius + DISC_RADIUS))
    entry.Fail(fmt::format("discs turning {} around ({}, {}) leave the arena", layout.radius, place.position.x, place.position.y));
  return {ElectricDiscsTemplate(layout), 0};
}

using Reader = WaveContent (*)(WaveEntry&, const WaveContentPlace&);
// A new kind needs its row here and its name in the message at the end of `Read`.
constexpr std::array<std::pair<std::string_view, Reader>, 3> KINDS = {{
    {"Asteroids", &AsteroidSalvo},
    {"Laser", &Laser},
    {"Discs", &ElectricDiscs},
}};

}  // namespace HazardReading

// Registers `Read` under the entry's name, which is how the wave loader gets to this code.
void HazardContent::AddTo(Shooter::WaveContentKinds& kinds) { kinds.Add(ENTRY, &HazardContent::Read); }

WaveContent HazardContent::Read(WaveEntry& entry, const WaveContentPlace& place) {
  entry.ExpectObject();
  const std::string kind = entry.Name("Kind");
  for (const auto& [name, reader] : HazardReading::KINDS)
    if (name == kind) {
      WaveContent content = reader(entry, place);
      // Runs after the reader, once the fields that belong to the kind have been read; what is
      // left over, such as a misspelt optional "Width", is refused instead of being silently
      // ignored.
      entry.RejectUnread();
      return content;
    }
  // No return follows, so this call has to leave the function by throwing.
  entry.Fail(fmt::format("'{}' is not a hazard (Asteroids, Laser or Discs)", kind));
}

}  // namespace Vorlaine::Content
