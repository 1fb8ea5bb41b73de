#pragma once
// The interface language: it follows the device's language until the tutorial has been
// completed, then the one saved in the record, and announces every change so the labels
// can swap their texts.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/Language.h"

namespace Vorlaine::Localization {

class LocalizationManager : public Engine::Component {
 public:
  static inline LocalizationManager* Instance = nullptr;

  // After the record's owner, before every label: labels read the language in their start.
  static constexpr int EXECUTION_ORDER = -900;

  LocalizationManager() { Instance = this; }
  ~LocalizationManager() override {
    if (Instance == this) Instance = nullptr;
  }

  Engine::Event<Core::Language> OnLanguageChanged;
  Core::Language m_CurrentLanguage = Core::Language::ENGLISH;

  int ExecutionOrder() const override { return EXECUTION_ORDER; }
  void Start() override;

  // Read and written without raising OnLanguageChanged.
  Core::Language CurrentLanguage() const { return m_CurrentLanguage; }
  void SetCurrentLanguage(Core::Language language) { m_CurrentLanguage = language; }

  // Stores `language` in the save record (without writing it), makes it current and
  // raises OnLanguageChanged.
  void SwitchLanguage(Core::Language language);

  // FRANCAIS on a device set to French, ENGLISH for any other language.
  static Core::Language DeviceLanguage();
};

}  // namespace Vorlaine::Localization
