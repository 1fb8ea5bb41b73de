/*
 * Colours and fills the music credit, then plays its fade in and out. The colours come from the
 * DAManager palette and the texts from the ship's data; if either is absent, that part keeps what
 * it had.
 */
#include "game/shooter/ui/CanvasInGame.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Vorlaine::Shooter::UI {

using Core::State;

namespace {

void Paint(const Engine::Ref<Engine::UI::Text>& label, const Engine::Color& color) {
  if (Engine::UI::Text* text = label.Get()) text->SetColor(color);
}

}  // namespace

void CanvasInGame::OnEnable() {
  const Core::GameManager* game = Core::GameManager::Instance;
  // Coming back from a pause or a skill selection continues the run, so the credit is not shown
  // again.
  if (game && (game->PreviousState == State::SKILL_SELECTION || game->PreviousState == State::PAUSE)) return;
  if (const DAManager* palette = DAManager::Instance) {
    // The negative palette swaps the title and the "by" to black and gives the author the negative
    // life colour.
    const bool negative = palette->NegativeColor;
    Paint(m_MusicName, negative ? Engine::Color::black : palette->FirstColor);
    Paint(m_MusicAuthor, negative ? palette->NegativeLifeColor : palette->SecondColor);
    Paint(m_By, negative ? Engine::Color::black : Engine::Color::white);
  }
  if (const PlayerBehaviour* ship = PlayerBehaviour::Instance; ship && ship->Data) {
    if (Engine::UI::Text* name = m_MusicName.Get()) name->SetText(ship->Data->BGM_Name);
    if (Engine::UI::Text* author = m_MusicAuthor.Get()) author->SetText(ship->Data->BGM_Author);
  }
  Engine::UI::CanvasGroup* group = m_Group.Get();
  if (!group) return;
  // Delayed fades left from an earlier enable would otherwise cut into the new sequence.
  Engine::DOKill(*group);
  group->SetAlpha(0);
  Engine::DOFade(*group, 1, 0.5f).SetDelay(0.5f);
  // Both delays count from now: fully visible at 1 s, fading from 3 s, gone at 4 s.
  Engine::DOFade(*group, 0, 1).SetDelay(3);
}

}  // namespace Vorlaine::Shooter::UI
