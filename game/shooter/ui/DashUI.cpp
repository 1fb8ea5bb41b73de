/*
 * Keeps a row of pips in step with the ship's dashes. m_Index is the last full pip: the pips up to
 * it are ready, the next one is refilling and those after it wait empty. Update moves it up when a
 * pip fills, a dash that is not free moves it down, and a refill of all dashes or a new run sets
 * it afresh.
 */
#include "game/shooter/ui/DashUI.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/DashBehaviour.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/ui/DashUIBehaviour.h"
#include "game/shooter/ui/HudRules.h"

namespace Vorlaine::Shooter::UI {

using Core::State;

void DashUI::Start() {
  if (PlayerBehaviour* ship = PlayerBehaviour::Instance) {
    Listen(ship->OnDash, [this] { UpdateUI(); });
    Listen(ship->OnRefillAllDashes, [this] { ResetAllDashes(); });
  }
  if (Core::GameManager::Instance) Listen(Core::GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
  Initialize();
}

void DashUI::Behave(State state) {
  if (IsNewRun(state)) Initialize();
}

void DashUI::OnEnable() {
  const Core::GameManager* game = Core::GameManager::Instance;
  // PopIn first scales a pip to zero and waits at least a second, so replaying it after a skill
  // choice would hide the charges in the middle of a run.
  if (game && game->PreviousState == State::SKILL_SELECTION) return;
  for (size_t i = 0; i < m_DashUI.size(); ++i)
    if (DashUIBehaviour* pip = m_DashUI[i].Get()) PopIn(pip->GetTransform(), static_cast<int>(i));
}

void DashUI::Initialize() {
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  const int count = ship && ship->Data ? ship->Data->DashCount : 0;
  const DAManager* palette = DAManager::Instance;
  const Engine::Color color =
      !palette ? Engine::Color::white : (palette->NegativeColor ? palette->NegativeLifeColor : palette->FirstColor);
  m_DashUI.clear();
  if (Engine::Transform* parent = m_Parent.Get()) {
    ClearChildren(*parent);
    for (int i = 0; i < count; ++i) {
      DashUIBehaviour& pip = AddPip<DashUIBehaviour>(*parent, m_DashUIPrefab, i);
      if (Engine::UI::Image* image = pip.FillAmountImage()) image->SetColor(color);
      m_DashUI.emplace_back(pip);
    }
  }
  // New pips are full, so three of them give 2. Without a ship or its data the count is 0 and this
  // is -1, meaning no charge is ready.
  m_Index = count - 1;
}

void DashUI::Update() {
  // The sum is made before the cast, so -1 gives pip 0. With every pip full it equals the size and
  // there is nothing to refill.
  const size_t next = static_cast<size_t>(m_Index + 1);
  if (next >= m_DashUI.size()) return;
  DashUIBehaviour* pip = m_DashUI[next].Get();
  if (!pip || pip->Fill() >= 1) return;
  pip->Refill();
  if (pip->Fill() >= 1) m_Index = static_cast<int>(next);
}

void DashUI::UpdateUI() {
  const int roll = Engine::Random::ChanceRoll();
  const float chance = Skills::Library::Instance ? Skills::Library::Instance->FreeDashChance : 0;
  // The comparison is strict, so a roll equal to the chance loses.
  if (chance > static_cast<float>(roll)) {
    Module::Audio::AudioManager::Play(Shooter2D::AudioEvents::FreeDash);
    if (PlayerBehaviour::Instance && PlayerBehaviour::Instance->m_DashBehaviour)
      ++PlayerBehaviour::Instance->m_DashBehaviour->m_DashCount;
    return;
  }
  // At -1 there is no full pip to spend, and the cast below needs an index that is not negative.
  if (m_Index < 0 || m_Index >= static_cast<int>(m_DashUI.size())) return;
  // The pip being refilled loses its progress with the one spent.
  for (size_t i = static_cast<size_t>(m_Index); i < m_DashUI.size(); ++i)
    if (DashUIBehaviour* pip = m_DashUI[i].Get()) pip->Use(0);
  // With three pips, m_Index 1 and pip 2 half filled, pips 1 and 2 both drop to 0 and m_Index
  // becomes 0, so Update starts again from pip 1.
  --m_Index;
}

void DashUI::ResetAllDashes() {
  for (const Engine::Ref<DashUIBehaviour>& pip : m_DashUI)
    if (DashUIBehaviour* p = pip.Get()) p->RefillAll();
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  m_Index = (ship && ship->m_DashBehaviour ? ship->m_DashBehaviour->m_DashCountMax : static_cast<int>(m_DashUI.size())) - 1;
}

}  // namespace Vorlaine::Shooter::UI
