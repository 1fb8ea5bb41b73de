#pragma once
// A fixed label in both languages: it shows the current language's text when it is enabled
// and whenever the language changes while it is shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Language.h"

namespace Engine::UI {
class Text;
}

namespace Vorlaine::Localization {

class LocalizedText : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> m_Text;  // the label on the same object, found when enabled
  std::string m_StringENG;
  std::string m_StringFRA;

  void OnEnable() override;
  void Start() override;

  // Shows `language`'s text; nothing while the object is hidden or for another value.
  void ChangeLanguage(Core::Language language);

 private:
  void ApplyCurrentLanguage();
};

}  // namespace Vorlaine::Localization
