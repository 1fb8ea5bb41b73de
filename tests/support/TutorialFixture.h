#pragma once
// The first-launch tutorial played in the game's scene as a player would: fly, dash, then
// shoot the targets where they appear.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/TutorialManager.h"
#include "game/core/TutorialUI_Move.h"
#include "game/core/TutorialUI_Shoot.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/TutorialEnemy.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "support/MenuFixture.h"

class TutorialFixture : public MenuFixture {
 protected:
  using MenuFixture::MenuFixture;

  Vorlaine::Core::TutorialManager& tutorial() { return *Vorlaine::Core::TutorialManager::Instance; }
  int step() { return tutorial().CurrentStep(); }
  Engine::GameObject& panel(int index) { return *tutorial().m_Step.at(static_cast<size_t>(index)); }
  float moveFill() { return panel(0).GetComponent<Vorlaine::Core::TutorialUI_Move>()->m_FilledImage->FillAmount(); }

  // What launching a run from the ship selection does on a save without the tutorial.
  void StartTutorial(int shipIndex = 0) {
    ship().Data = &content.ships.at(shipIndex);
    Vorlaine::Shooter::DAManager::Instance->ChangeDA(content.ships.at(shipIndex));
    game().Tutorial();
    Play(1);
  }

  // Flies right then left until the move step is done (at most `seconds`).
  void FlyUntilMoved(float seconds = 20) {
    for (int frame = 0; step() == 0 && frame < seconds * 60; ++frame) {
      HoldMovement({(frame / 60) % 2 == 0 ? 1.0f : -1.0f, 0});
      Play(1);
    }
    ReleaseMovement();
  }

  // One dash along the movement, then enough time for the next.
  void DashOnce() {
    HoldMovement({0, (dashes++ % 2) == 0 ? 1.0f : -1.0f});
    Play(1);
    input().OnDash.Raise();
    PlaySeconds(0.4f);
    ReleaseMovement();
  }

  // The targets standing in the arena.
  std::vector<Vorlaine::Shooter::TutorialEnemy*> Targets() {
    std::vector<Vorlaine::Shooter::TutorialEnemy*> targets;
    for (const Engine::Ref<Engine::GameObject>& placed : tutorial().Placed())
      if (placed && placed->ActiveInHierarchy())
        if (auto* t = placed->GetComponent<Vorlaine::Shooter::TutorialEnemy>()) targets.push_back(t);
    return targets;
  }

  // Bullets into a target until it dies.
  void Shoot(Vorlaine::Shooter::TutorialEnemy& target) {
    const Engine::Ref<Engine::GameObject> alive(target.GetGameObject());
    for (int shots = 0; alive && shots < 50; ++shots) {
      Engine::GameObject* bullet = Vorlaine::Module::Pooling::PoolManager::Instance->PoolTake(
          Vorlaine::Module::Pooling::PoolType::BULLET_DEFAULT);
      bullet->GetTransform().SetPosition(alive->GetTransform().Position());
      bullet->GetComponent<Vorlaine::Shooter::BulletBehaviour>()->m_Direction = {1, 0, 0};
      Play(2);
    }
  }

  // Through the move and dash steps until the targets stand.
  void PlayUntilTargets() {
    StartTutorial();
    FlyUntilMoved();
    PlaySeconds(0.6f);  // the dash panel shows
    for (int i = 0; i < 3; ++i) DashOnce();
    PlaySeconds(3);  // the targets appear
  }

  // The whole tutorial, to its hand-over.
  void PlayTutorial() {
    PlayUntilTargets();
    for (auto* target : Targets()) Shoot(*target);
    PlaySeconds(0.6f);
  }

 private:
  int dashes = 0;
};
