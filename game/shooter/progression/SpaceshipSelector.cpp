/*
 * Draws one ship tile from the save record and updates it on highlight, on spending and on a
 * refused purchase. Initialize rebuilds the whole tile each time the object is enabled, while
 * Selection and Unselect swap only the parts that differ between a highlighted and a dimmed tile.
 * Each of them asks Owned again instead of caching the answer, so a change in the record shows on
 * the next call. Selection and Unselect do nothing until SetInteractable(true), but Initialize and
 * CheckIfCanBuy work regardless.
 */
#include "game/shooter/progression/SpaceshipSelector.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/progression/CanvasCharacterSelection.h"
#include "game/shooter/progression/CurrencyManager.h"
#include "game/shooter/progression/ProgressionTexts.h"
#include "game/shooter/progression/RunContext.h"
#include "game/shooter/progression/TileInput.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;

namespace {

constexpr float FADE = 0.2f;
constexpr float DIMMED = 0.2f;

template <class T>
void SetShown(const Engine::Ref<T>& ref, bool shown) {
  // Switches the whole GameObject, so whatever hangs under the graphic goes with it. An unset
  // reference is skipped, which lets a tile leave out optional parts.
  if (T* t = ref.Get()) t->GetGameObject().SetActive(shown);
}
void SetShown(const Engine::Ref<Engine::GameObject>& ref, bool shown) {
  if (Engine::GameObject* o = ref.Get()) o->SetActive(shown);
}

// Stops the graphic's tweens and fades it to `alpha`.
void FadeGraphicTo(Engine::UI::Graphic* graphic, float alpha) {
  if (!graphic) return;
  // A fade still running would keep writing its own alpha against the new one, for instance when
  // the highlight moves on within 0.2 s.
  Engine::DOKill(*graphic);
  Engine::DOFade(*graphic, alpha, FADE);
}

}  // namespace

void SpaceshipSelector::Start() {
  m_LockPosition = LOCK_REST;
  // Spending anywhere lowers the balance, so a ship that was affordable a moment ago may need its
  // marker removed.
  if (CurrencyManager::Instance) Listen(CurrencyManager::Instance->OnCurrencySpent, [this] { CheckIfCanBuy(); });
  if (auto* input = GetGameObject().GetComponent<TileInput>()) Listen(input->OnSelected, [this] { Selection(); });
}

void SpaceshipSelector::OnEnable() { Initialize(); }

bool SpaceshipSelector::Owned() const {
  const Core::Data* data = SaveRecord();
  // With no save record the ship counts as not owned.
  return data && std::find(data->SkinAvailable.begin(), data->SkinAvailable.end(), m_SkinIndex) != data->SkinAvailable.end();
}

bool SpaceshipSelector::Affordable() const {
  const Core::Data* data = SaveRecord();
  // A ship that is not sold for currency is never affordable, whatever the balance. A balance
  // equal to the price is enough: 500 buys a ship that costs 500.
  return m_Data && data && m_Data->UnlockWithCurrency && data->Currency >= m_Data->Cost;
}

void SpaceshipSelector::ShowBossBadge() {
  const Core::Data* data = SaveRecord();
  // The sign is tested before the cast, because the default index of -1 would turn into a huge
  // size_t. An index outside the list shows the not-beaten badge.
  const bool beaten = data && m_SkinIndex >= 0 && m_SkinIndex < static_cast<int>(data->BossDone.size()) &&
                      data->BossDone[static_cast<size_t>(m_SkinIndex)];
  if (Engine::UI::Image* badge = m_ImageBoss.Get()) badge->SetSprite(beaten ? m_BossDone : m_BossNotDone);
}

void SpaceshipSelector::Initialize() {
  const bool owned = Owned();
  SetShown(m_ButtonImage, owned);
  SetShown(m_Unavailable, !owned);
  SetShown(m_TXT_Cost, !owned);
  if (owned) {
    SetShown(m_CanBuy, false);
    SetShown(m_BossProgression, false);
    ShowBossBadge();
    SetShown(m_ImageBoss, true);
  } else {
    SetShown(m_ImageBoss, false);
    SetShown(m_CanBuy, Affordable());
    const bool legend = m_SkinIndex == SHIP_UNLOCKED_BY_BOSSES;
    if (Engine::UI::Text* cost = m_TXT_Cost.Get()) {
      // The Legend has no price to show; the boss progression takes its place below.
      if (legend) cost->SetText("");
      else if (m_Data && m_Data->UnlockWithCurrency) cost->SetText(fmt::format("{} <sprite=0>", m_Data->Cost));
      else cost->SetText("???????");
    }
    SetShown(m_BossProgression, legend);
  }
  if (Engine::UI::Text* hint = m_TXT_Action.Get()) hint->SetText("");
  if (Engine::UI::Text* name = m_TXT_Name.Get(); name && m_Data) name->SetText(Pick(m_Data->SpaceShipName_ENG, m_Data->SpaceShipName_FRA));
  if (Engine::UI::Text* grade = m_Grade.Get()) {
    const Core::Data* data = SaveRecord();
    const int index = m_Data ? m_Data->Index : m_SkinIndex;
    const int rank = data && index >= 0 && index < static_cast<int>(data->Rank.size()) ? data->Rank[static_cast<size_t>(index)] : 0;
    // A rank of 0, also used when the record or the index is unusable, leaves the grade blank.
    if (rank <= 0) {
      grade->SetText("");
    } else {
      const GRADE letter = RankToGrade(rank);
      grade->SetText(RankToString(letter));
      // The letter doubles as the index into m_Gradient, so GRADE values must stay within 0 to
      // GRADE_COUNT - 1.
      grade->SetColorGradientPreset(m_Gradient[static_cast<size_t>(letter)]);
    }
  }
}

void SpaceshipSelector::Selection() {
  if (!m_Interactable) return;
  SetShown(m_TXT_Action, true);
  FadeGraphicTo(m_Selection.Get(), 1);
  if (Owned()) {
    SetShown(m_ButtonImage, true);
    FadeGraphicTo(m_ButtonImage.Get(), 1);
    if (Engine::UI::Image* badge = m_ImageBoss.Get()) Engine::DOFade(*badge, 1.0f, FADE);
    SetShown(m_Unavailable, false);
    if (Engine::UI::Text* hint = m_TXT_Action.Get()) hint->SetText(FrenchIsChosen() ? "CHOISIR" : "SELECT");
    SetShown(m_TXT_Cost, false);
  } else {
    if (Engine::UI::Image* picture = m_ButtonImage.Get()) Engine::DOKill(*picture);
    if (Engine::UI::Image* badge = m_ImageBoss.Get()) Engine::DOKill(*badge);
    SetShown(m_TXT_Cost, true);
    SetShown(m_ImageBoss, false);
    SetShown(m_ButtonImage, false);
    SetShown(m_Unavailable, true);
    if (Engine::UI::Text* hint = m_TXT_Action.Get()) hint->SetText(FrenchIsChosen() ? "<size=12>ACHETER" : "UNLOCK");
  }
  SetShown(m_Selection, true);
  if (CanvasCharacterSelection* screen = m_CanvasCharacterSelection.Get()) screen->OnChangeDescription.Raise(m_Data, *this);
  OnSelect.Raise();
}

void SpaceshipSelector::Unselect() {
  if (!m_Interactable) return;
  if (Owned()) {
    SetShown(m_ButtonImage, true);
    FadeGraphicTo(m_ButtonImage.Get(), DIMMED);
    FadeGraphicTo(m_ImageBoss.Get(), DIMMED);
    SetShown(m_TXT_Cost, false);
    SetShown(m_Unavailable, false);
  } else {
    SetShown(m_ButtonImage, false);
    SetShown(m_Unavailable, true);
    SetShown(m_TXT_Cost, true);
  }
  SetShown(m_TXT_Action, false);
  FadeGraphicTo(m_Selection.Get(), DIMMED);
  AudioManager::Play(Shooter2D::AudioEvents::UI_Move);
}

// Touches the marker alone, so it can run at any time without disturbing a highlight or its fades.
void SpaceshipSelector::CheckIfCanBuy() { SetShown(m_CanBuy, !Owned() && Affordable()); }

void SpaceshipSelector::ShakeLock() {
  Engine::UI::Image* lock = m_Unavailable.Get();
  if (!lock) return;
  Engine::Transform& t = lock->GetTransform();
  Engine::DOKill(t);
  // A shake cut short leaves the lock off its place. Putting it back first keeps repeated refusals
  // from starting each new shake at the displaced position.
  t.SetLocalPosition(m_LockPosition);
  Engine::DOShakePosition(t, 0.2f, 10, 100, 90, false, true);
}

}  // namespace Vorlaine::Shooter
