/*
 * Runs the choice of a ship, from highlighting a tile to launching or buying. OnChangeDescription
 * leads to ChangeDescription, which records the tile and its data in m_CurrentSpaceShip and
 * m_Data; the other steps work from these two. Select then either starts an owned ship, tries to
 * buy one sold for currency, or refuses with a shake. Play freezes the tiles and schedules
 * LaunchPlay, and Back can still cancel that launch. Refresh undoes the freeze, so it has to run
 * whenever the screen is shown again.
 */
#include "game/shooter/progression/CanvasCharacterSelection.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/progression/CurrencyManager.h"
#include "game/shooter/progression/ProgressionTexts.h"
#include "game/shooter/progression/ScreenFocus.h"
#include "game/shooter/progression/SpaceshipSelector.h"
#include "game/shooter/progression/SteamSuccessManager.h"
#include "game/shooter/progression/TileInput.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;
using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

namespace {

// A label whose reference is empty is skipped, so a screen may leave some of them unset.
void SetText(const Engine::Ref<Engine::UI::Text>& label, std::string_view text) {
  if (Engine::UI::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void CanvasCharacterSelection::Start() {
  Listen(OnChangeDescription, [this](const SpaceShipData* data, SpaceshipSelector& tile) { ChangeDescription(data, tile); });
  m_PlayerInputAction = ScreenFocus::BackAction(*this, State::CHARACTER_SELECTION, [this] { Back(); });
  for (const Engine::Ref<SpaceshipSelector>& ref : m_SpaceShips)
    if (SpaceshipSelector* tile = ref.Get()) {
      Listen(tile->OnSelect, [this] { DeselectButton(); });
      if (auto* input = tile->GetGameObject().GetComponent<TileInput>()) Listen(input->OnAct, [this] { Select(); });
    }
}

// Refresh comes first because a launch leaves the tiles disabled, and they would still be so on
// the next visit.
void CanvasCharacterSelection::OnEnable() {
  if (ScreenFocus::Instance) ScreenFocus::Instance->FrontChanged();
  Refresh();
  // Once the tiles have shown themselves, the highlighted one takes the keyboard and pad.
  Invoke("SelectCurrentTile", 0, [this] {
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    if (events && m_CurrentSpaceShip) events->SetSelectedGameObject(&m_CurrentSpaceShip->GetGameObject());
  });
}

void CanvasCharacterSelection::Refresh() {
  for (const Engine::Ref<SpaceshipSelector>& ref : m_SpaceShips)
    if (SpaceshipSelector* tile = ref.Get()) {
      if (Engine::UI::Button* button = tile->Button()) button->SetInteractable(true);
      tile->SetInteractable(true);
    }
  // The button label and texts are worked out at call time, so describing the same ship again
  // picks up a change of ownership or language.
  if (SpaceshipSelector* current = m_CurrentSpaceShip.Get()) ChangeDescription(m_Data, *current);
}

void CanvasCharacterSelection::Back() {
  // A run launched a moment ago is called off: the player left.
  CancelInvoke("LaunchPlay");
  AudioManager::Play(AudioEvents::UI_Select);
  if (GameManager::Instance) GameManager::Instance->Menu();
}

// There are three outcomes: an owned ship launches, a ship for sale that the balance covers goes
// to Buy, and anything else plays the cancel sound and shakes the lock.
void CanvasCharacterSelection::Select() {
  SpaceshipSelector* tile = m_CurrentSpaceShip.Get();
  // Play switches the tiles off, so a second press during the launch delay ends here and does not
  // schedule another run.
  if (!tile || !tile->Interactable() || !tile->Data()) return;
  const SpaceShipData& ship = *tile->Data();
  if (tile->Owned()) {
    Engine::Transform& t = tile->GetTransform();
    Engine::DOScale(t, 1.2f, 0.1f);
    // The tile swells for 0.1 s, then settles from 0.2 s to 0.4 s, which ends before the launch at
    // 0.6 s.
    Engine::DOScale(t, 1.0f, 0.2f).SetDelay(0.2f).SetEase(Engine::Ease::OutBack);
    if (DAManager::Instance) DAManager::Instance->ChangeDA(ship);
    AudioManager::Play(AudioEvents::UI_Select);
    Play();
    return;
  }
  const Core::Data* data = Core::DataManager::Instance ? &Core::DataManager::Instance->Data() : nullptr;
  // A balance equal to the cost passes: with 500 coins and a cost of 500 the purchase goes ahead.
  // Without a save record nothing can be bought.
  if (!ship.UnlockWithCurrency || !data || data->Currency < ship.Cost) {
    AudioManager::Play(AudioEvents::UI_Cancel);
    tile->ShakeLock();
    return;
  }
  Buy(*tile);
}

// Expects a tile with data, which Select has already checked, since the pointer is dereferenced at
// once.
void CanvasCharacterSelection::Buy(SpaceshipSelector& tile) {
  const SpaceShipData& ship = *tile.Data();
  if (Engine::GameObject* canBuy = tile.CanBuy()) canBuy->SetActive(false);
  // The callback puts the ship's index in the record's list of owned ships. A missing
  // CurrencyManager counts as a failed purchase.
  const bool bought = CurrencyManager::Instance && CurrencyManager::Instance->Buy(ship.Cost, [&ship](Core::Data& data) {
    data.SkinAvailable.push_back(ship.Index);
  });
  if (!bought) {
    AudioManager::Play(AudioEvents::UI_Cancel);
    tile.ShakeLock();
    // The marker was hidden before the attempt, so a failed purchase has the tile work out its
    // state again.
    tile.CheckIfCanBuy();
    return;
  }
  Refresh();
  AudioManager::Play(AudioEvents::UI_Buy);
  tile.ShowBossBadge();
  tile.Initialize();
  if (SteamSuccessManager::Instance) SteamSuccessManager::Instance->SteamUnlockSuccess(ship.Index);
}

void CanvasCharacterSelection::Play() {
  for (const Engine::Ref<SpaceshipSelector>& ref : m_SpaceShips)
    if (SpaceshipSelector* tile = ref.Get()) {
      if (Engine::UI::Button* button = tile->Button()) button->SetInteractable(false);
      tile->SetInteractable(false);
    }
  Invoke("LaunchPlay", LAUNCH_DELAY, [this] { LaunchPlay(); });
}

// The player receives the ship before the game state changes, so the run starts with the chosen
// data. Without a save record the tutorial counts as not done.
void CanvasCharacterSelection::LaunchPlay() {
  if (PlayerBehaviour::Instance) PlayerBehaviour::Instance->Data = m_Data;
  GameManager* game = GameManager::Instance;
  if (!game) return;
  const bool tutorialDone = Core::DataManager::Instance && Core::DataManager::Instance->Data().Tutorial;
  if (tutorialDone) game->InGame();
  else game->Tutorial();
}

// The tile that stays selected is the one holding m_Data, the ship described last, and not
// necessarily the one that raised the event.
void CanvasCharacterSelection::DeselectButton() {
  for (const Engine::Ref<SpaceshipSelector>& ref : m_SpaceShips)
    if (SpaceshipSelector* tile = ref.Get(); tile && tile->Data() != m_Data) tile->Unselect();
}

void CanvasCharacterSelection::ChangeDescription(const SpaceShipData* data, SpaceshipSelector& spaceship) {
  // Describing the current tile again, as Refresh does, must not unselect it, hence the comparison
  // of addresses.
  if (SpaceshipSelector* current = m_CurrentSpaceShip.Get(); current && current != &spaceship) current->Unselect();
  m_CurrentSpaceShip = spaceship;
  const bool french = FrenchIsChosen();
  if (spaceship.Owned()) SetText(m_ButtonText, french ? "CHOISIR" : "SELECT");
  else SetText(m_ButtonText, french ? "ACHETER" : "BUY");
  // Null data leaves the previous texts in place, while m_Data below still becomes null.
  if (data) {
    SetText(m_TextSpaceShipName, french ? data->SpaceShipName_FRA : data->SpaceShipName_ENG);
    SetText(m_TextSpaceShipDescription, french ? data->SpaceShipDescriptionOverHeat_FRA : data->SpaceShipDescriptionOverHeat_ENG);
    SetText(m_TextSpaceShipOverheatName, french ? "<color=#FFFFFF>CAPACITE SURCHAUFFE :</color> " + data->SpaceShipOverheatName_FRA
                                                : "<color=#FFFFFF>OVERHEAT SKILL :</color> " + data->SpaceShipOverheatName_ENG);
    SetText(m_TextSpaceShipLifePoints, fmt::format("{}{}", french ? "Point de vie : " : "Life points : ", data->LifeCount));
    SetText(m_TextSpaceShipDash, fmt::format("{}{}", french ? "Dash : " : "Dashes : ", data->DashCount));
  }
  m_Data = data;
}

}  // namespace Vorlaine::Shooter
