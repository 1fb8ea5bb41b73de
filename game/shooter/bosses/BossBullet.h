#pragma once
// The base of the bosses' bullets. Boss bullets are pooled objects that outlive nothing of
// their boss's group, so each remembers the boss that launched it and returns to its pool as
// soon as that boss is gone (removed with its group when the run ends or is left): no boss
// bullet waits or flies on into the menu or the next run.
#include "engine/core/Ref.h"
#include "game/shooter/enemies/EnemyBullet.h"

namespace Vorlaine::Shooter {

class BossBullet : public EnemyBullet {
 public:
  // The boss that launched the bullet (the transform its Launch was given).
  Engine::Ref<Engine::Transform> m_Launcher;

  void ReturnToPool() override;

 protected:
  void RememberLauncher(Engine::Transform* launcher);
  // Returns the bullet to its pool when its boss is gone; true if it did.
  bool ReturnIfBossGone();

 private:
  bool m_HasLauncher = false;
};

}  // namespace Vorlaine::Shooter
