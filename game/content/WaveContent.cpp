/*
 * Gathers the spawnable kinds, the arena's size and the apparition effect into one settings value,
 * built afresh for each load.
 */
#include "game/content/WaveContent.h"

#include "game/content/BossContent.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/HazardContent.h"
#include "game/shooter/enemies/EnemyGroup.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Content {

Shooter::WaveLoadSettings WaveSettings() {
  Shooter::WaveLoadSettings settings;
  // Enemies, hazards and bosses register in the same collection, so a new family of kinds is added
  // here.
  Shooter::EnemyGroup::AddTo(settings.kinds);
  HazardContent::AddTo(settings.kinds);
  BossContent::AddTo(settings.kinds);
  settings.arena = {Shooter::Skills::Library::ARENA_X, Shooter::Skills::Library::ARENA_Y};
  settings.apparition = &AddApparitionEffect;
  return settings;
}

void LoadWaves(std::vector<Shooter::SpaceShipData>& ships) { Shooter::WaveLoader::LoadAll(ships, WaveSettings()); }

}  // namespace Vorlaine::Content
