/*
 * Listens for new waves and writes the counter, taking the total from the skills library. The
 * colour is handled apart from the text: it is picked when the component is enabled, so a change
 * of negative mode after that needs a call to ChangeColor.
 */
#include "game/shooter/ui/WaveText.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter::UI {

std::string WaveText::CounterText(int waveIndex, int maxWave) { return fmt::format("{:02}/{}", waveIndex, maxWave); }

void WaveText::Start() {
  if (EnemyManager::Instance) Listen(EnemyManager::Instance->OnNewWave, [this](int wave) { UpdateUI(wave); });
}

void WaveText::OnEnable() { ChangeColor(); }

// Leaves the old text in place when the library, and with it MaxWave, is not there.
void WaveText::UpdateUI(int waveIndex) {
  Engine::UI::Text* text = m_TextWave.Get();
  if (text && Skills::Library::Instance) text->SetText(CounterText(waveIndex, Skills::Library::Instance->MaxWave));
}

void WaveText::ChangeColor() {
  // In negative mode the full-screen inversion shows black labels white.
  const bool negative = DAManager::Instance && DAManager::Instance->NegativeColor;
  const Engine::Color color = negative ? Engine::Color::black : Engine::Color::white;
  for (const Engine::Ref<Engine::UI::Text>& label : {m_TextWave, m_TextTimer})
    if (Engine::UI::Text* text = label.Get()) text->SetColor(color);
}

}  // namespace Vorlaine::Shooter::UI
