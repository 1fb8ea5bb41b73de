/*
 * Turns the enemy list of a wave part into an object template and a kill count. Read takes each
 * formation in turn, looks up its kind, has FormationOffsets work out the places and checks each
 * against the arena. Template then packs the collected spawns into a function that builds one
 * spawner per enemy under a common root. Bad input ends in Fail on the formation concerned, so
 * errors appear while reading and not at spawn time.
 */
#include "game/shooter/enemies/EnemyGroup.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/core/Scene.h"
#include "game/module/pooling/PoolSpawner.h"
#include "game/shooter/enemies/EnemyBehaviour.h"
#include "game/shooter/enemies/WaveBehaviour.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolType;

namespace EnemyGroupParts {

constexpr std::array<std::pair<std::string_view, PoolType>, 3> ENEMY_KINDS = {{
    {"Follower", PoolType::ENEMY_DEFAULT},
    {"Shooter", PoolType::ENEMY_DISTANCE},
    {"Protector", PoolType::ENEMY_SHIELD},
}};

PoolType EnemyKind(const WaveEntry& formation, const std::string& name) {
  for (const auto& [kindName, type] : ENEMY_KINDS)
    if (kindName == name) return type;
  // No value is returned after this call, so the function relies on Fail not returning.
  formation.Fail(fmt::format("'{}' is not an enemy kind (Follower, Shooter or Protector)", name));
}

// The offsets of one formation's enemies from the part.
std::vector<glm::vec2> FormationOffsets(WaveEntry& formation) {
  const int count = formation.OptionalWholeNumber("Count", 1, 1, EnemyGroup::MAX_PER_FORMATION);
  const glm::vec2 centre = formation.OptionalPoint("Offset", {0, 0});
  const bool ring = formation.Has("Radius");
  const bool line = formation.Has("Step");
  if (count == 1 && (ring || line)) formation.Fail("a single enemy takes no 'Radius' or 'Step'");
  // The two flags are equal when both keys are given or both are missing; either way the shape of
  // the formation is undecided.
  if (count > 1 && ring == line) formation.Fail("a formation of several enemies takes either 'Radius' (a ring) or 'Step' (a line)");
  std::vector<glm::vec2> offsets;
  if (ring) {
    const float radius = formation.Number("Radius", 0.3f, 12);
    const float start = formation.OptionalNumber("Angle", 0, -360, 360);
    for (int i = 0; i < count; ++i) {
      // Spreads the enemies evenly over the full circle: Count 4 with Angle 45 gives 45, 135, 225
      // and 315 degrees.
      const float angle = glm::radians(start + 360.0f * static_cast<float>(i) / static_cast<float>(count));
      offsets.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
  } else {
    const glm::vec2 step = line ? formation.Point("Step") : glm::vec2(0);
    // Centres the line on `centre`: Count 3 with Step [0, 2.5] gives y offsets of -2.5, 0 and 2.5.
    // The float division matters for even counts, where 4 enemies stand at -1.5, -0.5, 0.5 and 1.5
    // steps. A single enemy lands on `centre`.
    for (int i = 0; i < count; ++i) offsets.push_back(centre + (static_cast<float>(i) - (count - 1) / 2.0f) * step);
  }
  return offsets;
}

}  // namespace EnemyGroupParts

void EnemyGroup::AddTo(WaveContentKinds& kinds) { kinds.Add(ENTRY, &EnemyGroup::Read); }

WaveContent EnemyGroup::Read(WaveEntry& entry, const WaveContentPlace& place) {
  std::vector<EnemySpawn> spawns;
  for (WaveEntry& formation : entry.ListItems(MAX_FORMATIONS, "formation")) {
    formation.ExpectObject();
    const PoolType type = EnemyGroupParts::EnemyKind(formation, formation.Name("Kind"));
    const std::vector<glm::vec2> offsets = EnemyGroupParts::FormationOffsets(formation);
    // Has to follow the reads of Kind and of the formation's shape, or those valid keys would be
    // rejected as unread.
    formation.RejectUnread();
    for (size_t k = 0; k < offsets.size(); ++k) {
      // The arena check needs the absolute position, but the spawn keeps only the offset, because
      // Template places it relative to the root.
      const glm::vec2 at = place.position + offsets[k];
      if (!place.arena.Contains(at, EnemyBehaviour::CLAMP_MARGIN))
        formation.Fail(fmt::format("enemy {} would stand at ({}, {}), outside the arena (x {}..{}, y {}..{})", k + 1, at.x,
                                   at.y, place.arena.x.x + EnemyBehaviour::CLAMP_MARGIN,
                                   place.arena.x.y - EnemyBehaviour::CLAMP_MARGIN,
                                   place.arena.y.x + EnemyBehaviour::CLAMP_MARGIN,
                                   place.arena.y.y - EnemyBehaviour::CLAMP_MARGIN));
      spawns.push_back({type, offsets[k]});
    }
  }
  // Counted before the move below, which hands the list's contents to the template. One kill is
  // expected per enemy.
  const int kills = static_cast<int>(spawns.size());
  return {Template(std::move(spawns)), kills};
}

Engine::ObjectTemplate EnemyGroup::Template(std::vector<EnemySpawn> spawns) {
  // The function owns its list and only reads it, so the same template can build the group
  // repeatedly.
  return Engine::ObjectTemplate("EnemyGroup", [spawns = std::move(spawns)](Engine::GameObject& root) {
    root.AddComponent<WaveBehaviour>();
    for (const EnemySpawn& s : spawns) {
      Engine::GameObject& spawner = root.GetScene().CreateObject(std::string(Module::Pooling::ToString(s.type)),
                                                                 &root.GetTransform());
      spawner.GetTransform().SetLocalPosition(glm::vec3(s.offset, 0));
      spawner.AddComponent<Module::Pooling::PoolSpawner>().m_Type = s.type;
    }
  });
}

}  // namespace Vorlaine::Shooter
