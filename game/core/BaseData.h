#pragma once
// The player's progress and preferences, the one persistent record of the game.
//
// Stored form (under the key "SAVE", see Save): the standard object-serializer XML of the
// record type `Data`, fields in the order below, e.g.
//   <?xml version="1.0" encoding="utf-16"?>
//   <Data xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <Version>0.0.1</Version>
//     <MusicVolume>70</MusicVolume>
//     <EffectVolume>70</EffectVolume>
//     <CurrentLanguage>ENGLISH</CurrentLanguage>
//     <Currency>0</Currency>
//     <SkinAvailable />
//     <SkillLevels>
//       <int>0</int>   (12 entries)
//     </SkillLevels>
//     <Rank> <int>0</int> (6) </Rank>
//     <BossDone> <boolean>false</boolean> (6) </BossDone>
//     <Tutorial>false</Tutorial>
//     <FirstOverheat>false</FirstOverheat>
//   </Data>
// The shape is the one every earlier build wrote, so their saves keep loading: missing
// elements keep their defaults and there is no version migration.
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/core/Language.h"

namespace Vorlaine::SaveSystem {

class BaseData;

// A record type as the serializer sees it: its root name and how to write a record as it.
struct RecordType {
  const char* Name;
  std::string (*Serialize)(const BaseData& record);
};

// The fields, apart so that copies can be made field by field and still register.
struct BaseDataFields {
  static constexpr size_t SKILL_COUNT = 12;
  static constexpr size_t SHIP_COUNT = 6;

  std::string Version = "0.0.1";
  int32_t MusicVolume = 70;
  int32_t EffectVolume = 70;
  Core::Language CurrentLanguage = Core::Language::ENGLISH;
  int32_t Currency = 0;
  std::vector<int32_t> SkinAvailable;
  std::vector<int32_t> SkillLevels = std::vector<int32_t>(SKILL_COUNT, 0);
  std::vector<int32_t> Rank = std::vector<int32_t>(SHIP_COUNT, 0);
  std::vector<bool> BossDone = std::vector<bool>(SHIP_COUNT, false);
  bool Tutorial = false;
  bool FirstOverheat = false;

  bool operator==(const BaseDataFields&) const = default;
};

class BaseData : public BaseDataFields {
 public:
  static constexpr const char* XmlName = "BaseData";

  // Every record registers itself as Instance when constructed, copied or assigned to.
  BaseData();
  BaseData(const BaseData& other);
  BaseData& operator=(const BaseData& other);
  virtual ~BaseData();

  // The registered record; throws std::logic_error "No class inherit from BaseData" when none.
  static BaseData& Instance();
  static bool HasInstance() { return s_Instance != nullptr; }
  static void Register(BaseData& record) { s_Instance = &record; }
  // The registered record as T, nullptr when none; std::bad_cast when it is of another type.
  template <class T>
  static T* GetInstance() {
    if (!s_Instance) return nullptr;
    return &dynamic_cast<T&>(*s_Instance);
  }

  virtual const RecordType& Type() const;

  // Makes a loaded record safe to use: pads short arrays to their full length (keeping the
  // stored entries) and brings out-of-range numbers back into range, one log line each.
  void RepairAfterLoad();

  template <class Self, class Visitor>
  static void XmlFields(Self& self, Visitor& visit) {
    visit("Version", self.Version);
    visit("MusicVolume", self.MusicVolume);
    visit("EffectVolume", self.EffectVolume);
    visit("CurrentLanguage", self.CurrentLanguage);
    visit("Currency", self.Currency);
    visit("SkinAvailable", self.SkinAvailable);
    visit("SkillLevels", self.SkillLevels);
    visit("Rank", self.Rank);
    visit("BossDone", self.BossDone);
    visit("Tutorial", self.Tutorial);
    visit("FirstOverheat", self.FirstOverheat);
  }

 private:
  static inline BaseData* s_Instance = nullptr;
};

}  // namespace Vorlaine::SaveSystem
