/*
 * Shows the achievement list as an overlay, one page of entry slots at a time. Open blocks the
 * covered group, remembers the selection and moves it to the back button; Close undoes this,
 * whether it comes from the cancel input, a state change or another caller. ShowPage redraws all
 * slots from the identifier table and the book, so it must follow every change of m_CurrentPage.
 */
#include "game/shooter/progression/CanvasAchievements.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/progression/AchievementBook.h"
#include "game/shooter/progression/AchievementText.h"
#include "game/shooter/progression/Achievements.h"
#include "game/shooter/progression/ProgressionTexts.h"
#include "game/shooter/progression/ScreenFocus.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

namespace {

constexpr float LOCKED_ALPHA = 0.45f;

}  // namespace

void CanvasAchievements::Start() {
  m_PlayerInputAction = std::make_unique<Engine::DefaultInputActions>();
  m_PlayerInputAction->UI().Enable();
  Listen(m_PlayerInputAction->UI().Cancel().OnPerformed(), [this](const Engine::InputAction::CallbackContext&) {
    // The input stays enabled while the list is closed, so the handler checks for itself that
    // there is something to close.
    if (IsOpen() && ScreenFocus::OverlayTakesBack()) Close();
  });
  // Whatever changes the state leaves the screen under the list: the list goes too.
  if (Core::GameManager::Instance) Listen(Core::GameManager::Instance->OnStateChanged, [this](Core::State) { Close(); });
}

// The object's own active flag is the open state; there is no second flag to keep in step.
bool CanvasAchievements::IsOpen() const { return GetGameObject().ActiveSelf(); }

int CanvasAchievements::PageCount() const {
  // At least 1, so that a list without entry slots does not divide by zero.
  const int perPage = std::max(1, static_cast<int>(m_Entries.size()));
  // Rounds up: 28 identifiers on 6 slots give (28 + 5) / 6 = 5 pages, the last one partly filled.
  return (static_cast<int>(Achievements::IDENTIFIERS.size()) + perPage - 1) / perPage;
}

void CanvasAchievements::Open(Engine::UI::CanvasGroup* covered) {
  // A second Open would store the back button as the earlier selection, and Close would then
  // return the focus to the wrong place.
  if (IsOpen()) return;
  m_Covered = covered;
  if (covered) covered->SetInteractable(false);
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
  // Read before the selection moves to the back button below.
  m_SelectedBefore = events ? events->CurrentSelectedGameObject() : nullptr;
  m_CurrentPage = 0;
  GetGameObject().SetActive(true);
  if (ScreenFocus::Instance) ScreenFocus::Instance->SetOverlayOpen(true);
  AudioManager::Play(AudioEvents::UI_Select);
  ShowPage();
  if (events && m_BackButton) events->SetSelectedGameObject(&m_BackButton->GetGameObject());
}

void CanvasAchievements::Close() {
  // State changes call Close even when the list is not open; without this return they would play
  // the sound and change the selection.
  if (!IsOpen()) return;
  GetGameObject().SetActive(false);
  if (ScreenFocus::Instance) ScreenFocus::Instance->SetOverlayOpen(false);
  if (Engine::UI::CanvasGroup* covered = m_Covered.Get()) covered->SetInteractable(true);
  m_Covered = nullptr;
  AudioManager::Play(AudioEvents::UI_Select);
  if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(m_SelectedBefore.Get());
}

void CanvasAchievements::NextPage() {
  m_CurrentPage = (m_CurrentPage + 1) % PageCount();
  AudioManager::Play(AudioEvents::UI_Move);
  ShowPage();
}

void CanvasAchievements::PreviousPage() {
  // The page count is added first because % keeps the sign in C++: from page 0 of 5 this gives 4 %
  // 5 = 4, the last page, where -1 % 5 would stay -1.
  m_CurrentPage = (m_CurrentPage + PageCount() - 1) % PageCount();
  AudioManager::Play(AudioEvents::UI_Move);
  ShowPage();
}

void CanvasAchievements::ShowPage() {
  const AchievementBook* book = AchievementBook::Instance;
  int unlocked = 0;
  // Counts over the known identifiers instead of taking the size of the book's list, which may
  // hold identifiers this build does not know and could push the count past the total.
  for (std::string_view id : Achievements::IDENTIFIERS) unlocked += book && book->IsUnlocked(id) ? 1 : 0;
  if (Engine::UI::Text* count = m_Count.Get())
    count->SetText(fmt::format("{} / {}", unlocked, Achievements::IDENTIFIERS.size()));
  if (Engine::UI::Text* page = m_Page.Get()) page->SetText(fmt::format("{} / {}", m_CurrentPage + 1, PageCount()));
  for (size_t slot = 0; slot < m_Entries.size(); ++slot) {
    const Entry& entry = m_Entries[slot];
    // With 6 slots, slot 3 of page 4 is index 27, the last identifier; slots 4 and 5 run past the
    // end and are hidden below.
    const size_t index = static_cast<size_t>(m_CurrentPage) * m_Entries.size() + slot;
    Engine::UI::CanvasGroup* group = entry.group.Get();
    if (!group) continue;
    // Set in both directions, because a slot hidden on the last page has to come back on a full
    // one.
    group->GetGameObject().SetActive(index < Achievements::IDENTIFIERS.size());
    if (index >= Achievements::IDENTIFIERS.size()) continue;
    const std::string_view id = Achievements::IDENTIFIERS[index];
    const bool done = book && book->IsUnlocked(id);
    const AchievementWording wording = WordingOf(id, m_Ships);
    group->SetAlpha(done ? 1.0f : LOCKED_ALPHA);
    if (Engine::UI::Image* badge = entry.badge.Get()) badge->SetSprite(done ? m_Unlocked : m_Locked);
    if (Engine::UI::Text* name = entry.name.Get()) name->SetText(wording.name);
    if (Engine::UI::Text* description = entry.description.Get()) description->SetText(wording.description);
  }
}

}  // namespace Vorlaine::Shooter
