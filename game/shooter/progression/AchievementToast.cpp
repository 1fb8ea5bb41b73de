/*
 * Queues unlocked identifiers and plays them one after another on a single panel. Show starts the
 * chain only when nothing is on screen; after that, the end of each slide-out calls ShowNext,
 * until the queue is empty and m_Showing falls back to false.
 */
#include "game/shooter/progression/AchievementToast.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/shooter/progression/AchievementBook.h"
#include "game/shooter/progression/AchievementText.h"
#include "game/shooter/progression/ProgressionTexts.h"

namespace Vorlaine::Shooter {

void AchievementToast::Start() {
  // The view is copied into a string because the identifier may wait in the queue long after the
  // event is over.
  if (AchievementBook::Instance) Listen(AchievementBook::Instance->OnUnlocked, [this](std::string_view id) { Show(std::string(id)); });
  if (Engine::UI::CanvasGroup* panel = m_Panel.Get()) panel->SetAlpha(0);
}

void AchievementToast::Show(std::string identifier) {
  m_Queue.push_back(std::move(identifier));
  if (!m_Showing) ShowNext();
}

void AchievementToast::ShowNext() {
  Engine::UI::CanvasGroup* panel = m_Panel.Get();
  if (m_Queue.empty() || !panel) {
    m_Showing = false;
    return;
  }
  m_Showing = true;
  const AchievementWording wording = WordingOf(m_Queue.front(), m_Ships);
  // Popped only after the wording is made, since WordingOf reads the front element through a view.
  m_Queue.pop_front();
  if (Engine::UI::Text* header = m_Header.Get()) header->SetText(ProgressionTexts::Get("achievement.unlocked"));
  if (Engine::UI::Text* name = m_Name.Get()) name->SetText(wording.name);
  Engine::Transform& t = panel->GetTransform();
  // Tweens left on the panel would fight the new slide over its position and alpha.
  Engine::DOKill(t);
  Engine::DOKill(*panel);
  const glm::vec3 local = t.LocalPosition();
  t.SetLocalPosition({local.x, m_HiddenY, local.z});
  panel->SetAlpha(1);
  Engine::DOLocalMoveY(t, m_ShownY, SLIDE).SetEase(Engine::Ease::OutBack).SetUpdate(true);
  // Starts 0.35 + 2.6 = 2.95 s after the notice appears and ends at 3.3 s, when the next one may
  // begin.
  Engine::DOLocalMoveY(t, m_HiddenY, SLIDE).SetDelay(SLIDE + SHOWN).SetEase(Engine::Ease::InBack).SetUpdate(true).OnComplete([this] {
    if (Engine::UI::CanvasGroup* p = m_Panel.Get()) p->SetAlpha(0);
    ShowNext();
  });
}

}  // namespace Vorlaine::Shooter
