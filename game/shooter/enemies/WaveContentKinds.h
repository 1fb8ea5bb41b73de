#pragma once
// The kinds of content a wave part can spawn, by the entry that holds it in a wave file:
// "Enemies" (a group of pool spawners). Hazards and bosses add their own kinds here; the
// loader and the sequencer need no change for them. A kind reads its entry (refusing what
// it cannot use, with the entry's place) and gives the template to spawn at the part's
// position and the number of kills the content can produce.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/ObjectTemplate.h"
#include "game/shooter/enemies/WaveEntry.h"

namespace Vorlaine::Shooter {

struct WaveContent {
  Engine::ObjectTemplate prefab;
  int kills = 0;
  bool boss = false;  // a boss's wave ends by the boss's death alone
};

// Where the content will stand: the part's position and the arena it must fit in.
struct WaveContentPlace {
  glm::vec2 position;
  ArenaBounds arena;
};

class WaveContentKinds {
 public:
  using Reader = std::function<WaveContent(WaveEntry& entry, const WaveContentPlace& place)>;

  void Add(std::string entryName, Reader reader) { m_Readers[std::move(entryName)] = std::move(reader); }
  const Reader* Find(std::string_view entryName) const {
    const auto it = m_Readers.find(entryName);
    return it == m_Readers.end() ? nullptr : &it->second;
  }
  // "Enemies, Hazard": for messages.
  std::string Names() const {
    std::string names;
    for (const auto& [name, _] : m_Readers) names += (names.empty() ? "" : ", ") + name;
    return names;
  }

 private:
  std::map<std::string, Reader, std::less<>> m_Readers;
};

}  // namespace Vorlaine::Shooter
