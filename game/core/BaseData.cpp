/*
 * Keeps track of which record is the current one and repairs the values of a loaded record.
 * Constructing, copying or assigning a record makes that object the registered one, so the latest
 * to do so wins, even a temporary. RepairAfterLoad changes the fields in place through the two
 * logging helpers, which stay silent when nothing needs changing.
 */
#include "game/core/BaseData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/XmlSerializer.h"

namespace Vorlaine::SaveSystem {
namespace {

int32_t ClampLogged(const char* field, int32_t value, int32_t low, int32_t high) {
  int32_t clamped = std::clamp(value, low, high);
  if (clamped != value) Engine::Log::Warning("Save", "{} {} is outside {}..{}; set to {}", field, value, low, high, clamped);
  return clamped;
}

template <class T>
void PadLogged(const char* field, std::vector<T>& values, size_t length) {
  // Longer arrays are left as they are; entries added to shorter ones are zero or false.
  if (values.size() >= length) return;
  Engine::Log::Warning("Save", "{} held {} entries; padded to {}", field, values.size(), length);
  values.resize(length);
}

// The largest int32_t, so a range of 0 to kMaxInt only ever changes negative values.
constexpr int32_t kMaxInt = 2147483647;

}  // namespace

BaseData::BaseData() { Register(*this); }

BaseData::BaseData(const BaseData& other) : BaseDataFields(other) { Register(*this); }

BaseData& BaseData::operator=(const BaseData& other) {
  BaseDataFields::operator=(other);
  // Registers the target and not the source, whose fields alone were copied.
  Register(*this);
  return *this;
}

BaseData::~BaseData() {
  // A newer record may have registered since, and it must stay. If this one is still registered,
  // no earlier record takes its place and Instance throws until another registers.
  if (s_Instance == this) s_Instance = nullptr;
}

BaseData& BaseData::Instance() {
  if (!s_Instance) throw std::logic_error("No class inherit from BaseData");
  return *s_Instance;
}

const RecordType& BaseData::Type() const {
  static const RecordType type{XmlName, [](const BaseData& record) { return Engine::Xml::Serialize(record); }};
  return type;
}

void BaseData::RepairAfterLoad() {
  MusicVolume = ClampLogged("MusicVolume", MusicVolume, 0, 100);
  EffectVolume = ClampLogged("EffectVolume", EffectVolume, 0, 100);
  Currency = ClampLogged("Currency", Currency, 0, kMaxInt);
  auto language = static_cast<int32_t>(CurrentLanguage);
  CurrentLanguage = static_cast<Core::Language>(ClampLogged("CurrentLanguage", language, 0, 1));

  // A ship index outside the six ships, or owned twice, would break the selection screen.
  std::vector<int32_t> owned;
  // The first of each valid index is kept in its stored order: 2, 7, 2, 0 becomes 2, 0.
  for (int32_t ship : SkinAvailable) {
    if (ship < 0 || ship >= static_cast<int32_t>(SHIP_COUNT)) {
      Engine::Log::Warning("Save", "SkinAvailable held ship {}, which does not exist; dropped", ship);
    } else if (std::find(owned.begin(), owned.end(), ship) != owned.end()) {
      Engine::Log::Warning("Save", "SkinAvailable held ship {} twice; kept once", ship);
    } else {
      owned.push_back(ship);
    }
  }
  SkinAvailable = std::move(owned);

  PadLogged("SkillLevels", SkillLevels, SKILL_COUNT);
  PadLogged("Rank", Rank, SHIP_COUNT);
  PadLogged("BossDone", BossDone, SHIP_COUNT);
  for (int32_t& level : SkillLevels) level = ClampLogged("SkillLevels entry", level, 0, kMaxInt);
  for (int32_t& rank : Rank) rank = ClampLogged("Rank entry", rank, 0, kMaxInt);
}

}  // namespace Vorlaine::SaveSystem
