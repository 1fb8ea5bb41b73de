/*
 * Draws the ship's overwhelm counter as a bar and a label, and plays the first overheat's
 * animation. The overheat events set m_Overwhelm and the matching font, and Update picks the word
 * or the percentage from that flag. During the animation m_InCinematic keeps Update away from
 * both, until EndAnimation hands them back and lets time run again.
 */
#include "game/shooter/ui/OverwhelmUI.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter::UI {

using Core::State;

std::string OverwhelmUI::PercentText(float fill) {
  // Rounds to the nearest whole number, so 0.996 reads "100 %" where cutting off the fraction
  // would give 99.
  return fmt::format("{:02} %", static_cast<int>(std::lround(fill * 100)));
}

void OverwhelmUI::Start() {
  if (PlayerBehaviour* ship = PlayerBehaviour::Instance) {
    Listen(ship->OnOverHeat, [this] { UpdateOverwhelm(); });
    Listen(ship->OnEndOverHeat, [this] { UpdateOverwhelmEnd(); });
    Listen(ship->OnFirstOverheat, [this] { FirstOverheatAnimation(); });
  }
  if (Engine::UI::Text* text = m_Text.Get()) text->SetFont(m_DigitFontAsset);
}

void OverwhelmUI::OnEnable() {
  const Core::GameManager* game = Core::GameManager::Instance;
  // Coming back from a skill choice or the pause leaves the gauge as it was; otherwise it would
  // drop to zero size and stay hidden for 1.4 seconds.
  if (game && (game->PreviousState == State::SKILL_SELECTION || game->PreviousState == State::PAUSE)) return;
  if (DAManager::Instance) m_Gradient = DAManager::Instance->OverheatGradient;
  Engine::Transform& t = GetTransform();
  t.SetLocalScale(glm::vec3(0));
  Engine::DOScale(t, 1.0f, 0.4f).SetDelay(1.4f);
}

void OverwhelmUI::Update() {
  if (m_InCinematic || !PlayerBehaviour::Instance) return;
  const float fill = PlayerBehaviour::Instance->OverwhelmCounter();
  if (Engine::UI::Image* bar = m_OverwhelmFilledImage.Get()) bar->SetFillAmount(fill);
  Engine::UI::Text* text = m_Text.Get();
  if (m_Overwhelm) {
    if (text) text->SetText("OVERHEAT");
    Paint(m_Gradient.Evaluate(1));
  } else {
    Paint(m_Gradient.Evaluate(fill));
    if (text) text->SetText(PercentText(fill));
  }
}

void OverwhelmUI::Paint(const Engine::Color& color) {
  if (Engine::UI::Image* bar = m_OverwhelmFilledImage.Get()) bar->SetColor(color);
  if (Engine::UI::Text* text = m_Text.Get()) text->SetColor(color);
}

void OverwhelmUI::UpdateOverwhelm() {
  if (Engine::UI::Text* text = m_Text.Get()) text->SetFont(m_WordingFontAsset);
  m_Overwhelm = true;
}

void OverwhelmUI::UpdateOverwhelmEnd() {
  if (Engine::UI::Text* text = m_Text.Get()) text->SetFont(m_DigitFontAsset);
  m_Overwhelm = false;
}

// The delay counts from the call, not from the flash before, so a sequence is laid out with delays
// from one common start.
void OverwhelmUI::FlashTo(const Engine::Color& color, float duration, float delay) {
  if (Engine::UI::Image* bar = m_OverwhelmFilledImage.Get())
    Engine::DOColor(*bar, color, duration).SetDelay(delay).SetUpdate(true);
  if (Engine::UI::Text* text = m_Text.Get()) Engine::DOColor(*text, color, duration).SetDelay(delay).SetUpdate(true);
}

void OverwhelmUI::FirstOverheatAnimation() {
  // The game is frozen: everything here runs in real time.
  if (Skills::Library::Instance) Skills::Library::Instance->CanPause = false;
  // Without this flag Update would write the counter, the label and the gradient's colour over the
  // animation every frame.
  m_InCinematic = true;
  if (Engine::UI::Image* bar = m_OverwhelmFilledImage.Get()) bar->SetFillAmount(1);
  if (Engine::UI::Text* text = m_Text.Get()) text->SetText("OVERHEAT");
  Engine::Transform& t = GetTransform();
  // The move ends at 0.65 seconds, just before the first flash at 0.7.
  if (Engine::Transform* place = m_PlaceToReach.Get())
    Engine::DOMove(t, place->Position(), 0.65f).SetEase(Engine::Ease::InSine).SetUpdate(true);
  const Engine::Color full = m_Gradient.Evaluate(1);
  FlashTo(Engine::Color::white, 0.2f, 0.7f);
  FlashTo(full, 0.2f, 0.7f);
  FlashTo(Engine::Color::white, 0.2f, 0.9f);
  FlashTo(full, 0.1f, 1.1f);
  FlashTo(Engine::Color::white, 0.1f, 1.2f);
  // The shake starts at 1.3 seconds, as the last flash ends, and lasts one second, so EndAnimation
  // runs about 2.3 seconds in. This tween has to complete: its callback is what restores the time
  // scale and the right to pause.
  Engine::DOShakePosition(t, 1.0f, 1.0f, 100, 90, false, true)
      .SetDelay(1.3f)
      .SetUpdate(true)
      .OnComplete([this] { EndAnimation(); });
}

void OverwhelmUI::EndAnimation() {
  m_InCinematic = false;
  // Set at the end, so an animation cut off earlier is not recorded here as seen.
  if (Core::DataManager::Instance) Core::DataManager::Instance->Data().FirstOverheat = true;
  if (PlayerBehaviour::Instance) PlayerBehaviour::Instance->OnFirstOverheatEnd.Raise();
  if (Engine::Transform* place = m_DefaultPlace.Get()) GetTransform().SetPosition(place->Position());
  // Time goes back to 1 outright, not to a scale remembered from before the freeze.
  Engine::Time::SetTimeScale(1);
  if (Skills::Library::Instance) Skills::Library::Instance->CanPause = true;
}

}  // namespace Vorlaine::Shooter::UI
