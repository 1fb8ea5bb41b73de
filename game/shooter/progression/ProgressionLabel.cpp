/*
 * Looks its key up on every enable, so a language change reaches the label the next time it is
 * enabled; an object without a Text is left alone.
 */
#include "game/shooter/progression/ProgressionLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shooter/progression/ProgressionTexts.h"

namespace Vorlaine::Shooter {

void ProgressionLabel::OnEnable() {
  if (auto* text = GetGameObject().GetComponent<Engine::UI::Text>()) text->SetText(ProgressionTexts::Get(m_Key));
}

}  // namespace Vorlaine::Shooter
