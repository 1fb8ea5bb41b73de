#pragma once
// Owns the live save record from its start until the game ends. Everything else reads and
// changes the record through DataManager::Instance->Data() and asks for a write at its
// fixed moments; the app going to the background or quitting writes it as well. Until the
// record is loaded nothing is written: the defaults in memory would replace the player's save.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/Data.h"

namespace Vorlaine::Core {

class DataManager : public Engine::Component {
 public:
  static inline DataManager* Instance = nullptr;

  // Starts before every reader of the record.
  static constexpr int EXECUTION_ORDER = -1000;

  DataManager();
  ~DataManager() override;

  int ExecutionOrder() const override { return EXECUTION_ORDER; }
  void Awake() override;
  void Start() override;

  Core::Data& Data() { return m_Data; }
  void SetData(const Core::Data& data) { m_Data = data; }

  // Writes the record `delay` seconds of game time from now, as it is then.
  void SaveData(float delay);
  void SaveData();

  Core::Data m_Data;

 private:
  // Whether the record was loaded, so a write at `moment` may replace the stored one; logs
  // the write that is refused.
  bool MayStore(std::string_view moment) const;

  bool m_Loaded = false;
  Engine::ScopedConnection m_OnBackground;
  Engine::ScopedConnection m_OnQuitting;
};

}  // namespace Vorlaine::Core
