// The boss-progress stars of the ship selection: one lit per boss the save says was beaten,
// whichever ships beat them, the lit ones first.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "game/shooter/bosses/BossProgression.h"
#include "support/GameSceneFixture.h"

namespace {

using Vorlaine::Shooter::BossProgression;

class BossProgressionTest : public GameSceneFixture {
 protected:
  BossProgression& Stars(int count) {
    Engine::GameObject& row = scene.CreateObject("BossStars");
    row.SetActive(false);
    auto& stars = row.AddComponent<BossProgression>();
    stars.m_BossDone = Engine::Sprite::Star(5, 0.5f);
    stars.m_BossNotDone = Engine::Sprite::Star(5, 0.5f).Outlined(0.05f);
    for (int i = 0; i < count; ++i)
      stars.m_BossKilledStars.push_back(scene.CreateObject("Star", &row.GetTransform()).AddComponent<Engine::UI::Image>());
    return stars;
  }
  static std::vector<bool> Lit(const BossProgression& stars) {
    std::vector<bool> lit;
    for (const auto& star : stars.m_BossKilledStars) lit.push_back(star->GetSprite() == stars.m_BossDone);
    return lit;
  }
};

TEST_F(BossProgressionTest, EveryBeatenBossLightsAStarFromTheFirstOn) {
  save().BossDone = {false, true, false, false, true, false};
  BossProgression& stars = Stars(6);
  stars.GetGameObject().SetActive(true);
  EXPECT_EQ(Lit(stars), (std::vector<bool>{true, true, false, false, false, false}));

  // Shown again after another win.
  stars.GetGameObject().SetActive(false);
  save().BossDone[0] = true;
  stars.GetGameObject().SetActive(true);
  EXPECT_EQ(Lit(stars), (std::vector<bool>{true, true, true, false, false, false}));
}

}  // namespace
