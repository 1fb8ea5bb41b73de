/*
 * Finds each ship's wave file, checks it and turns it into templates that build the waves later.
 * LoadAll picks the file, LoadFile reads its text, and Parse walks the JSON, handing each wave to
 * ReadWave, which has ReadPart read the parts. The results are kept as PartData, which
 * WaveTemplate captures to build a WaveInfo root with WavePart children when the template is
 * instantiated. The format's rules are checked during reading; the building step repeats none of
 * them.
 */
#include "game/shooter/enemies/WaveLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/enemies/WavePart.h"

namespace Vorlaine::Shooter {

using nlohmann::json;

namespace WaveLoaderParts {

// The settings ReadPart takes itself. ContentEntry treats every other key as content, so a setting
// added to ReadPart must be listed here too, or a part using it would seem to hold two contents.
constexpr std::array<std::string_view, 3> PART_ENTRIES = {"Position", "DelayBeforeLaunch", "DelayBeforeAppear"};

struct PartData {
  glm::vec2 position;
  float delayBeforeLaunch;
  float delayBeforeAppear;
  WaveContent content;
};

// The one entry of a part that is not one of its settings: its content.
std::string ContentEntry(const WaveEntry& part, const WaveContentKinds& kinds) {
  // All candidates are collected instead of stopping at the first, so that a part with two
  // contents can be refused by naming both.
  std::vector<std::string> found;
  for (const auto& [key, _] : part.Value().items())
    if (std::find(PART_ENTRIES.begin(), PART_ENTRIES.end(), key) == PART_ENTRIES.end()) found.push_back(key);
  if (found.empty()) part.Fail(fmt::format("holds no content (one of: {})", kinds.Names()));
  if (found.size() > 1) part.Fail(fmt::format("holds '{}' and '{}': a part spawns one content", found[0], found[1]));
  // ReadPart dereferences the result of Find for this name without a check, so an unknown kind has
  // to be refused here.
  if (!kinds.Find(found[0])) part.Fail(fmt::format("'{}' is not a kind of wave content (known: {})", found[0], kinds.Names()));
  return found[0];
}

PartData ReadPart(WaveEntry& part, const WaveLoadSettings& settings) {
  part.ExpectObject();
  PartData d;
  d.position = part.Point("Position");
  const ArenaBounds& arena = settings.arena;
  if (!arena.Contains(d.position))
    part.Fail(fmt::format("'Position' ({}, {}) is outside the arena (x {}..{}, y {}..{})", d.position.x, d.position.y,
                          arena.x.x, arena.x.y, arena.y.x, arena.y.y));
  d.delayBeforeLaunch = part.Number("DelayBeforeLaunch", 0, WaveLoader::MAX_DELAY);
  d.delayBeforeAppear = part.Number("DelayBeforeAppear", 0, WaveLoader::MAX_DELAY);
  const std::string name = ContentEntry(part, settings.kinds);
  WaveEntry content = part.Field(name);
  d.content = (*settings.kinds.Find(name))(content, {d.position, arena});
  // Comes after the content is read, because an entry that nothing has read by now counts as
  // unknown.
  part.RejectUnread();
  return d;
}

// The lambda runs when the template is instantiated, after loading is over, so it owns the parts
// and a copy of the apparition function instead of referring to settings. It only reads them,
// which lets one template build the same wave again.
Engine::ObjectTemplate WaveTemplate(int index, int enemyCount, std::vector<PartData> parts, const WaveLoadSettings& settings) {
  return Engine::ObjectTemplate(fmt::format("Wave {}", index),
                                [enemyCount, parts = std::move(parts), apparition = settings.apparition](Engine::GameObject& root) {
                                  auto& info = root.AddComponent<WaveInfo>();
                                  info.m_EnemyCount = enemyCount;
                                  info.m_BossWave = std::any_of(parts.begin(), parts.end(),
                                                                [](const PartData& d) { return d.content.boss; });
                                  for (const PartData& d : parts) {
                                    Engine::GameObject& o = root.GetScene().CreateObject("WavePart", &root.GetTransform());
                                    o.GetTransform().SetLocalPosition(glm::vec3(d.position, 0));
                                    auto& part = o.AddComponent<WavePart>();
                                    part.m_DelayBeforeLaunch = d.delayBeforeLaunch;
                                    part.m_DelayBeforeAppear = d.delayBeforeAppear;
                                    part.m_WavePrefab = d.content.prefab;
                                    // The apparition function is optional; without it the
                                    // reference keeps its default, and WavePart tests the
                                    // reference before playing the effect.
                                    if (apparition) part.m_PS_Apparition = apparition(o, d.delayBeforeAppear);
                                  }
                                });
}

Engine::ObjectTemplate ReadWave(WaveEntry& wave, int index, const WaveLoadSettings& settings) {
  wave.ExpectObject();
  const int enemyCount = wave.WholeNumber("EnemyCount", 1, 100000);
  std::vector<PartData> parts;
  int kills = 0;
  for (WaveEntry& part : wave.Items("Parts", WaveLoader::MAX_PARTS, "part")) {
    parts.push_back(ReadPart(part, settings));
    // Sums what the parts can yield: two parts worth 3 kills each give 6, so an EnemyCount of 6
    // passes and 7 is refused below. A lower count is allowed, and the wave can then end while
    // some of its enemies are left.
    kills += parts.back().content.kills;
  }
  wave.RejectUnread();
  if (enemyCount > kills)
    wave.Fail(fmt::format("'EnemyCount' is {} but its parts can produce only {} kill{}: the run would stall", enemyCount,
                          kills, kills == 1 ? "" : "s"));
  return WaveTemplate(index, enemyCount, std::move(parts), settings);
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw WaveFileError(file.string(), "cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace WaveLoaderParts

std::filesystem::path WaveLoader::DefaultFolder() {
  const char* assets = std::getenv("VORLAINE_ASSETS");
  return std::filesystem::path(assets && *assets ? assets : "assets") / FOLDER;
}

std::vector<Engine::ObjectTemplate> WaveLoader::Parse(std::string_view text, const std::string& source,
                                                      const WaveLoadSettings& settings) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    throw WaveFileError(source, fmt::format("not valid JSON ({})", e.what()));
  }
  WaveEntry file = WaveEntry::File(root, source);
  file.ExpectObject();
  std::vector<Engine::ObjectTemplate> waves;
  for (WaveEntry& wave : file.Items("Waves", MAX_WAVES, "wave"))
    waves.push_back(WaveLoaderParts::ReadWave(wave, static_cast<int>(waves.size()) + 1, settings));
  file.RejectUnread();
  return waves;
}

std::vector<Engine::ObjectTemplate> WaveLoader::LoadFile(const std::filesystem::path& file, const WaveLoadSettings& settings) {
  return Parse(WaveLoaderParts::ReadText(file), file.string(), settings);
}

// Ships are filled in order, and the first problem throws. When the file of a later ship is
// refused, the ships before it already hold their new waves.
void WaveLoader::LoadAll(std::vector<SpaceShipData>& ships, const WaveLoadSettings& settings,
                         const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) throw WaveFileError(folder.string(), "is not a folder of wave files");
  for (SpaceShipData& ship : ships) {
    // The underscore ends the index: ship 1 looks for 1_ and so does not claim a file named
    // 10_a.json.
    const std::string prefix = fmt::format("{}_", ship.Index);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && entry.path().extension() == ".json" && name.starts_with(prefix)) files.push_back(entry.path());
    }
    if (files.empty()) throw WaveFileError(folder.string(), fmt::format("no file {}*.json holds the waves of {}", prefix, ship.SpaceShipName_ENG));
    // Directory order is unspecified, so taking the first of two matches would leave the choice of
    // waves to chance.
    if (files.size() > 1)
      throw WaveFileError(folder.string(), fmt::format("{} and {} both claim the waves of ship {}", files[0].filename().string(),
                                                       files[1].filename().string(), ship.Index));
    ship.Waves = LoadFile(files[0], settings);
  }
  if (ec) throw WaveFileError(folder.string(), fmt::format("cannot be read ({})", ec.message()));
  Engine::Log::Info("WaveLoader", "loaded the waves of {} ships from {}", ships.size(), folder.string());
}

}  // namespace Vorlaine::Shooter
