#include "game/shooter/fx/TextBossColorSwitcher.h"

#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

void TextBossColorSwitcher::OnEnable() {
  // Labels enabled while the scene is still being built find no palette yet.
  const DAManager* palette = DAManager::Instance;
  if (!palette) return;
  const Engine::Color color = palette->NegativeColor ? Engine::Color::red : palette->SecondColor;
  for (const auto& label : m_Texts)
    if (Engine::UI::Text* text = label.Get()) text->SetColor(color);
}

}  // namespace Vorlaine::Shooter
