/*
 * Turns the boss name in a wave entry into the template to spawn. AddTo registers Read under the
 * entry's key; Read finds the name in the BOSSES table and passes the entry and its place to that
 * boss's reader, which checks what the boss needs before building its template. A new boss takes a
 * reader and a line in the table.
 */
#include "game/content/BossContent.h"

#include <fmt/format.h>
#include <string_view>
#include <utility>

#include "game/content/EyeTemplate.h"
#include "game/content/KnightTemplate.h"
#include "game/content/MonsterTemplate.h"
#include "game/content/UrsinTemplate.h"
#include "game/shooter/skills/Library.h"
#include "game/content/WormTemplate.h"
#include "game/shooter/bosses/Boss_Worm.h"

namespace Vorlaine::Content {

using Shooter::WaveContent;
using Shooter::WaveContentPlace;
using Shooter::WaveEntry;

namespace BossReading {

// The edges count as inside: a Knight placed exactly on KNIGHT_DASH_X.x is accepted.
WaveContent Knight(const WaveEntry& entry, const WaveContentPlace& place) {
  const glm::vec2 p = place.position;
  // Outside its rectangle the charge would turn back every frame.
  if (p.x < KNIGHT_DASH_X.x || p.x > KNIGHT_DASH_X.y || p.y < KNIGHT_DASH_Y.x || p.y > KNIGHT_DASH_Y.y)
    entry.Fail(fmt::format("the Knight appears at ({}, {}), outside the rectangle it charges in (x {}..{}, y {}..{})", p.x, p.y,
                           KNIGHT_DASH_X.x, KNIGHT_DASH_X.y, KNIGHT_DASH_Y.x, KNIGHT_DASH_Y.y));
  return {KnightTemplate(), 1, true};
}

// A boss that moves about the whole arena appears inside it.
void RequireInArena(const WaveEntry& entry, const WaveContentPlace& place, std::string_view boss) {
  using Shooter::Skills::Library;
  // As with the Knight, a position on the edge itself passes.
  const glm::vec2 p = place.position;
  if (p.x < Library::ARENA_X.x || p.x > Library::ARENA_X.y || p.y < Library::ARENA_Y.x || p.y > Library::ARENA_Y.y)
    entry.Fail(fmt::format("the {} appears at ({}, {}), outside the arena (x {}..{}, y {}..{})", boss, p.x, p.y, Library::ARENA_X.x,
                           Library::ARENA_X.y, Library::ARENA_Y.x, Library::ARENA_Y.y));
}

WaveContent Monster(const WaveEntry& entry, const WaveContentPlace& place) {
  RequireInArena(entry, place, "Monster");
  return {MonsterTemplate(), 1, true};
}

WaveContent Ursin(const WaveEntry& entry, const WaveContentPlace& place) {
  RequireInArena(entry, place, "Ursin");
  return {UrsinTemplate(), 1, true};
}

// The position is not looked at. What can be wrong here is the set of areas the Worm uses, so the
// sizes of its six lists are checked instead.
WaveContent Worm(const WaveEntry& entry, const WaveContentPlace&) {
  WormAreaLayout areas = WormAreas();
  const std::string problem = Shooter::Boss_Worm::AreasProblem(areas.top.size(), areas.down.size(), areas.left.size(),
                                                               areas.right.size(), areas.topDiag.size(), areas.downDiag.size());
  // An empty string means the areas are usable. The check has to come before the next line, which
  // moves the lists away into the template.
  if (!problem.empty()) entry.Fail(fmt::format("the Worm's template is unusable: {}", problem));
  return {WormTemplate(std::move(areas)), 1, true};
}

// Accepts any position.
WaveContent Eye(const WaveEntry&, const WaveContentPlace&) { return {EyeTemplate(), 1, true}; }

using Reader = WaveContent (*)(const WaveEntry&, const WaveContentPlace&);
// The bosses built so far, one a line; the others join with their templates.
constexpr std::pair<std::string_view, Reader> BOSSES[] = {
    {"Knight", &Knight},
    {"Monster", &Monster},
    {"Ursin", &Ursin},
    {"Worm", &Worm},
    {"Eye", &Eye},
};

}  // namespace BossReading

void BossContent::AddTo(Shooter::WaveContentKinds& kinds) { kinds.Add(ENTRY, &BossContent::Read); }

WaveContent BossContent::Read(WaveEntry& entry, const WaveContentPlace& place) {
  const std::string name = entry.AsName();
  std::string known;
  // The names passed over are gathered on the way, so a failed search ends with the full list for
  // the message: "Knight, Monster, Ursin, Worm, Eye". The match is exact, capitals included.
  for (const auto& [bossName, reader] : BossReading::BOSSES) {
    if (bossName == name) return reader(entry, place);
    known += fmt::format("{}{}", known.empty() ? "" : ", ", bossName);
  }
  // Nothing is returned after this, so the function relies on Fail not coming back.
  entry.Fail(fmt::format("'{}' is not a boss (known: {})", name, known));
}

}  // namespace Vorlaine::Content
