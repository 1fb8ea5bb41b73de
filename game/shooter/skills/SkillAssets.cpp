#include "game/shooter/skills/SkillAssets.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "game/core/BaseData.h"

namespace Vorlaine::Shooter::Skills {
namespace {

using nlohmann::json;

struct EntryReader {
  const std::filesystem::path& file;
  size_t index;
  const json& entry;

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
    throw SkillAssetError(fmt::format("{}: skills[{}].{}: {}", file.string(), index, field, problem));
  }
  const json& Field(const char* name) const {
    if (!entry.contains(name)) Fail(name, "is missing");
    return entry.at(name);
  }
  std::string Text(const char* name) const {
    const json& v = Field(name);
    if (!v.is_string() || v.get<std::string>().empty()) Fail(name, "must be a non-empty text");
    return v.get<std::string>();
  }
  int Integer(const char* name) const {
    const json& v = Field(name);
    if (!v.is_number_integer()) Fail(name, "must be a whole number");
    return v.get<int>();
  }
  template <class T>
  std::vector<T> Numbers(const char* name, size_t count) const {
    const json& v = Field(name);
    if (!v.is_array() || v.size() != count) Fail(name, fmt::format("needs LevelMax + 1 = {} numbers", count));
    std::vector<T> out;
    for (const json& n : v) {
      if (!n.is_number()) Fail(name, "holds something that is not a number");
      out.push_back(n.get<T>());
    }
    return out;
  }
};

}  // namespace

std::vector<BaseSkillData> LoadSkillAssets(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw SkillAssetError(fmt::format("{}: cannot be opened", file.string()));
  json doc;
  try {
    doc = json::parse(in);
  } catch (const json::parse_error& e) {
    throw SkillAssetError(fmt::format("{}: not valid JSON: {}", file.string(), e.what()));
  }
  if (!doc.contains("skills") || !doc["skills"].is_array())
    throw SkillAssetError(fmt::format("{}: needs a \"skills\" list", file.string()));

  std::vector<BaseSkillData> skills;
  std::set<int> ids;
  for (size_t i = 0; i < doc["skills"].size(); ++i) {
    const EntryReader r{file, i, doc["skills"][i]};
    BaseSkillData d;
    d.SkillID = r.Integer("SkillID");
    if (d.SkillID < 0 || d.SkillID >= static_cast<int>(SaveSystem::BaseDataFields::SKILL_COUNT))
      r.Fail("SkillID", fmt::format("{} is outside 0..{}", d.SkillID, SaveSystem::BaseDataFields::SKILL_COUNT - 1));
    if (!ids.insert(d.SkillID).second) r.Fail("SkillID", fmt::format("{} is used twice", d.SkillID));
    d.SkillKind = r.Text("SkillKind");
    d.SkillSprite = r.Text("SkillSprite");
    d.SkillName = r.Text("SkillName");
    d.SkillName_FR = r.Text("SkillName_FR");
    d.SkillDescription = r.Text("SkillDescription");
    d.SkillDescription_FR = r.Text("SkillDescription_FR");
    d.LevelMax = r.Integer("LevelMax");
    if (d.LevelMax < 1) r.Fail("LevelMax", "must be at least 1");
    d.LevelUpValue = r.Numbers<float>("LevelUpValue", static_cast<size_t>(d.LevelMax) + 1);
    d.Cost = r.Numbers<int>("Cost", static_cast<size_t>(d.LevelMax) + 1);
    skills.push_back(std::move(d));
  }
  return skills;
}

}  // namespace Vorlaine::Shooter::Skills
