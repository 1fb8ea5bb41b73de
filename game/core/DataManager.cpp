#include "game/core/DataManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/core/Save.h"

namespace Vorlaine::Core {

using SaveSystem::Save;

DataManager::DataManager() { Instance = this; }

DataManager::~DataManager() {
  if (Instance == this) Instance = nullptr;
}

void DataManager::Awake() {
  // A phone may end the app without warning once it is in the background.
  m_OnBackground = Engine::Application::OnWillEnterBackground().Subscribe([this] {
    if (MayStore("going to the background")) Save::Store(m_Data, Save::KEYNAME);
  });
  m_OnQuitting = Engine::Application::OnQuitting().Subscribe([this] {
    if (MayStore("quitting")) Save::Store(m_Data, Save::KEYNAME);
  });
}

void DataManager::Start() {
  m_Data = Save::Load<Core::Data>(nullptr, Save::KEYNAME);
  SaveSystem::BaseData::Register(m_Data);
  m_Loaded = true;
  // The first ship is always owned; this reaches the store with the next write.
  if (std::find(m_Data.SkinAvailable.begin(), m_Data.SkinAvailable.end(), 0) == m_Data.SkinAvailable.end())
    m_Data.SkinAvailable.push_back(0);
}

void DataManager::SaveData(float delay) {
  Invoke("SaveData", delay, [this] { SaveData(); });
}

void DataManager::SaveData() {
  if (!MayStore("saving")) return;
  Engine::Log::Info("", "DATA SAVED ");
  Save::Store(m_Data, Save::KEYNAME);
}

bool DataManager::MayStore(std::string_view moment) const {
  if (!m_Loaded)
    Engine::Log::Warning("DataManager", "{} before the save record was loaded: the stored record is kept as it was",
                         moment);
  return m_Loaded;
}

}  // namespace Vorlaine::Core
