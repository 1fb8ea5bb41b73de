/*
 * Shows the ship's lives as a row of images and recolours one of them at each hit or heal. The
 * handlers take the pip's index from the ship's life points, so they rely on the points having
 * changed before the event is raised. Start and each new run rebuild the whole row.
 */
#include "game/shooter/ui/LifeUIContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/ui/HudRules.h"

namespace Vorlaine::Shooter::UI {

using Core::State;

void LifeUIContainer::Start() {
  if (PlayerBehaviour* ship = PlayerBehaviour::Instance) {
    Listen(ship->OnTakeDamage, [this] { DamageTook(); });
    Listen(ship->OnHeal, [this] { Heal(); });
  }
  if (Core::GameManager::Instance) Listen(Core::GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
  Initialize();
  if (DAManager::Instance) Listen(DAManager::Instance->OnColorChanged, [this] { ChangeColor(); });
}

void LifeUIContainer::Behave(State state) {
  if (IsNewRun(state)) Initialize();
}

// Changes only the stored colours; pips already built keep theirs until they are marked or
// rebuilt.
void LifeUIContainer::ChangeColor() {
  const DAManager* palette = DAManager::Instance;
  if (!palette) return;
  m_ColorDefault = palette->NegativeColor ? Engine::Color::black : palette->SecondColor;
  m_ColorUsed = palette->LifeUsedColor;
}

void LifeUIContainer::Initialize() {
  // The colours come first because the pips built below take m_ColorDefault.
  ChangeColor();
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  const int lives = ship && ship->Data ? ship->Data->LifeCount : 0;
  m_LifeImages.clear();
  if (Engine::Transform* parent = m_Parent.Get()) {
    ClearChildren(*parent);
    for (int i = 0; i < lives; ++i) {
      Engine::UI::Image& pip = AddPip<Engine::UI::Image>(*parent, m_LifeUI, i);
      pip.SetColor(m_ColorDefault);
      m_LifeImages.emplace_back(pip);
    }
  }
  m_Index = lives - 1;
}

void LifeUIContainer::Mark(int index, const Engine::Color& color) {
  for (const Engine::Ref<Engine::UI::Image>& pip : m_LifeImages) {
    if (!pip) continue;
    // Tweens are killed before the scale is set, or a running one would write over it. This also
    // ends a pop-in still waiting on its delay, so a hit in the first second shows the row at full
    // size at once.
    Engine::DOKill(pip->GetTransform());
    pip->GetTransform().SetLocalScale(glm::vec3(1));
  }
  // The index is not checked here; both callers make sure it lies within the row.
  Engine::UI::Image* pip = m_LifeImages[static_cast<size_t>(index)].Get();
  if (!pip) return;
  Engine::DOPunchScale(pip->GetTransform(), glm::vec3(1), 0.2f, 10, 1);
  pip->SetColor(color);
}

void LifeUIContainer::DamageTook() {
  const int lives = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->LifePoints() : -1;
  // A hit that cost nothing at full life (a guardian angel) leaves every pip as it is.
  if (lives < 0 || lives >= static_cast<int>(m_LifeImages.size())) return;
  // With three pips and two lives left the index is 2, the third pip, which is the one just lost.
  Mark(lives, m_ColorUsed);
}

void LifeUIContainer::Heal() {
  Module::Audio::AudioManager::Play(Shooter2D::AudioEvents::Heal);
  const int lives = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->LifePoints() : 0;
  if (lives < 1 || lives > static_cast<int>(m_LifeImages.size())) return;
  // A heal from one life to two gives index 1, the second pip.
  Mark(lives - 1, m_ColorDefault);
}

}  // namespace Vorlaine::Shooter::UI
