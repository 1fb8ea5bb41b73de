/*
 * Turns JSON text into a list of skill records, checking each field as it is read. LoadSkillAssets
 * fetches the file's text and passes it to ParseSkillAssets, which calls ReadSkill for each entry;
 * PerLevel reads the arrays inside an entry. The result keeps the order of the asset, which need
 * not be the order of the IDs.
 */
#include "game/shooter/skills/SkillAssets.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/JsonFields.h"
#include "game/core/BaseData.h"
#include "game/shooter/skills/SkillKinds.h"

namespace Vorlaine::Shooter::Skills {
namespace {

using Engine::Json::Fields;
using Engine::Json::Item;

constexpr size_t MAX_NAME = 60;
constexpr size_t MAX_DESCRIPTION = 300;
constexpr size_t MAX_COMMENT = 1000;
constexpr int MAX_LEVEL = 5;  // the shop shows five level pips
constexpr float MAX_LEVEL_VALUE = 1000;
constexpr int MAX_COST = 1'000'000;
constexpr int SKILL_COUNT = int(SaveSystem::BaseDataFields::SKILL_COUNT);

// Passing count as both bounds of List asks for exactly that many items. The element type follows
// from what `read` returns, so one helper serves both the float values and the integer prices.
template <class Read>
auto PerLevel(const Item& item, size_t count, Read read) {
  std::vector<decltype(read(item))> out;
  item.List(count, count);
  for (size_t i = 0; i < count; ++i) out.push_back(read(item.At(i)));
  return out;
}

BaseSkillData ReadSkill(Fields r) {
  BaseSkillData d;
  d.SkillID = r.Int("SkillID", 0, SKILL_COUNT - 1);
  d.SkillKind = r.Text("SkillKind", MAX_NAME);
  if (std::find(SKILL_KINDS.begin(), SKILL_KINDS.end(), d.SkillKind) == SKILL_KINDS.end())
    r.Fail("SkillKind", fmt::format("\"{}\" is not a skill", d.SkillKind));
  d.SkillSprite = r.Text("SkillSprite", MAX_NAME);
  d.SkillName = r.Text("SkillName", MAX_NAME);
  d.SkillName_FR = r.Text("SkillName_FR", MAX_NAME);
  d.SkillDescription = r.Text("SkillDescription", MAX_DESCRIPTION);
  d.SkillDescription_FR = r.Text("SkillDescription_FR", MAX_DESCRIPTION);
  d.LevelMax = r.Int("LevelMax", 1, MAX_LEVEL);
  // Level 0 has an entry of its own, so a LevelMax of 5 needs six values in each array. LevelMax
  // has to be read before the arrays for this reason.
  const size_t levels = size_t(d.LevelMax) + 1;
  d.LevelUpValue = PerLevel(r.Get("LevelUpValue"), levels, [](const Item& v) { return v.Float(0, MAX_LEVEL_VALUE); });
  d.Cost = PerLevel(r.Get("Cost"), levels, [](const Item& v) { return v.Int(0, MAX_COST); });
  r.RejectUnknown();
  return d;
}

}  // namespace

std::vector<BaseSkillData> ParseSkillAssets(std::string_view text, const std::string& source) {
  const nlohmann::json doc = Engine::Json::Parse(text, source);
  Fields root(doc, source);
  root.TextOr("comment", "", MAX_COMMENT);  // for the authors
  const Item list = root.Get("skills");
  root.RejectUnknown();

  std::vector<BaseSkillData> skills;
  std::set<int> ids;
  // Every slot of the save record's levels has its skill.
  for (size_t i = 0, n = list.List(size_t(SKILL_COUNT), size_t(SKILL_COUNT)); i < n; ++i) {
    const Fields entry = list.At(i).Object();
    skills.push_back(ReadSkill(entry));
    // The insert reports false for an ID already seen. As the list has exactly SKILL_COUNT entries
    // and ReadSkill keeps IDs within 0..SKILL_COUNT - 1, refusing repeats also proves that no ID
    // is missing.
    if (!ids.insert(skills.back().SkillID).second)
      entry.Fail("SkillID", fmt::format("{} is used twice", skills.back().SkillID));
  }
  return skills;
}

std::vector<BaseSkillData> LoadSkillAssets(const std::filesystem::path& file) {
  return ParseSkillAssets(Engine::ReadDataFile(file), file.string());
}

}  // namespace Vorlaine::Shooter::Skills
