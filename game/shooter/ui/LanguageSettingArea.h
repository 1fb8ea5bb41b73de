#pragma once
// The language row: left and right flip between the two languages, and every label that
// listens follows at once.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/Language.h"
#include "game/shooter/ui/BaseSettingArea.h"

namespace Vorlaine::Shooter {

class LanguageSettingArea final : public BaseSettingArea {
 public:
  Core::Language m_CurrentLanguage = Core::Language::ENGLISH;
  Engine::Ref<Engine::UI::Text> m_SettingValueText;
  // Each language's own name ("ENGLISH", "FRANCAIS"), in Language order.
  std::array<std::string, 2> m_LanguageNames;

  void OnEnable() override;
  void ToggleLeft() override { Flip(); }
  void ToggleRight() override { Flip(); }

 private:
  void Flip();
  void ShowName();
};

}  // namespace Vorlaine::Shooter
