// A boss fight as a player meets it in the assembled game: the Knight of Vanilla's fifteenth
// wave is hit, dies, reports its kill and wins the run, or is left behind for the menu.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/Boss_Knight.h"
#include "game/shooter/bosses/ExplosionBoss.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "game/shooter/skills/Library.h"
#include "support/WaveFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Module::Pooling::PoolManager;
using Vorlaine::Module::Pooling::PoolType;
using Vorlaine::Shooter::Boss_Knight;
using Vorlaine::Shooter::BossPhase;
using Vorlaine::Shooter::WaveInfo;
using Vorlaine::Shooter::Skills::Library;

class BossFightTest : public WaveFixture {
 protected:
  // Vanilla's run at its fifteenth wave, once the Knight has made its entrance.
  Boss_Knight& FinalKnight() {
    StartRunAtWave(15);
    Boss_Knight& knight = PlayUntilSpawned<Boss_Knight>();
    Play(1.5f);
    return knight;
  }

  // Kills and new waves from now on.
  void CountKills() {
    WaveInfo::Instance->OnEnemyKilled.Subscribe([this] { ++m_Kills; });
    sequencer().OnNewWave.Subscribe([this](int wave) { m_NewWaves.push_back(wave); });
  }

  // A player bullet touching the boss.
  Engine::Collider2D& BulletOn(Boss_Knight& knight) {
    Engine::GameObject* bullet = PoolManager::Instance->PoolTake(PoolType::BULLET_DEFAULT);
    bullet->GetTransform().SetPosition(knight.GetTransform().Position());
    return *bullet->GetComponent<Engine::Collider2D>();
  }

  float WhiteScreenAlpha(Boss_Knight& knight) { return knight.m_WhiteScreen->GetColor().a; }

  int m_Kills = 0;
  std::vector<int> m_NewWaves;
};

TEST_F(BossFightTest, AFinalBossOverkilledEndsAtZeroReportsOneKillAndWinsSixSecondsLater) {
  Boss_Knight& knight = FinalKnight();
  ASSERT_EQ(sequencer().WaveIndex(), 15);
  CountKills();
  const int lives = ship().LifePoints();

  knight.TakeDamage(knight.m_LifePoints + 1000);
  EXPECT_EQ(knight.m_LifePoints, 0) << "never below 0";
  EXPECT_EQ(knight.Phase(), BossPhase::DEATH);
  EXPECT_EQ(m_Kills, 1);
  EXPECT_EQ(m_NewWaves, std::vector<int>{15}) << "the boss wave ends and is graded once";
  EXPECT_TRUE(Library::Instance->BossKilled);
  knight.TakeDamage(50);
  EXPECT_EQ(m_Kills, 1) << "a hit on a dead boss is ignored";

  // Immortal until the run ends: contact costs nothing.
  ship().TakeDamage(1);
  EXPECT_EQ(ship().LifePoints(), lives);

  // The white screen fades in from 2 s to 6 s, then the run is won.
  Play(2 - FRAME_TIME);
  EXPECT_FLOAT_EQ(WhiteScreenAlpha(knight), 0);
  Play(2);
  EXPECT_NEAR(WhiteScreenAlpha(knight), 0.5f, 0.02f);
  Play(2);
  EXPECT_EQ(game().CurrentState, State::INGAME) << "a frame before 6 s";
  StepFrames(1);
  EXPECT_EQ(game().CurrentState, State::RESULT);
  EXPECT_TRUE(game().HasWon);
  StepFrames(1);
  EXPECT_EQ(Find<Boss_Knight>(), nullptr) << "the boss's group goes with the run";
}

// A pause during the last boss's death ends the ship's immortality; a ship then lost before
// the Win must not end the won run a second time, as lost, on the result screen.
TEST_F(BossFightTest, AShipLostAfterTheLastBossDiedLeavesTheRunWonAndEndedOnce) {
  Boss_Knight& knight = FinalKnight();
  int results = 0;
  game().OnStateChanged.Subscribe([&](State s) { results += s == State::RESULT; });
  knight.TakeDamage(knight.m_LifePoints);
  PauseGame();
  ResumeGame();
  ASSERT_FALSE(Library::Instance->Immortal);
  Play(5);
  ship().TakeDamage(ship().LifePoints());  // its loss is due 1.5 s later
  Play(3);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(game().CurrentState, State::RESULT);
  EXPECT_TRUE(game().HasWon);
}

TEST_F(BossFightTest, AHitDuringThePauseDoesNothing) {
  Boss_Knight& knight = FinalKnight();
  const int life = knight.m_LifePoints;
  PauseGame();
  ASSERT_EQ(game().CurrentState, State::PAUSE);
  Engine::Collider2D& paused = BulletOn(knight);
  knight.OnTriggerEnter2D(paused);
  EXPECT_EQ(knight.m_LifePoints, life);
  EXPECT_TRUE(paused.GetGameObject().ActiveSelf()) << "the bullet is not consumed either";
  PoolManager::Instance->PoolReturn(PoolType::BULLET_DEFAULT, paused.GetGameObject());

  ResumeGame();
  ASSERT_EQ(knight.m_LifePoints, life);
  Engine::Collider2D& bullet = BulletOn(knight);
  const int damage = bullet.GetGameObject().GetComponent<Vorlaine::Shooter::BulletBehaviour>()->Damage();
  knight.OnTriggerEnter2D(bullet);
  EXPECT_EQ(knight.m_LifePoints, life - damage) << "the same hit counts in play";
}

TEST_F(BossFightTest, HitsUnderATenthOfASecondApartAlternateTheFlashAndTheDefaultColourComesBack) {
  Boss_Knight& knight = FinalKnight();
  Engine::SpriteRenderer& body = *knight.m_Sprite;
  ASSERT_EQ(body.GetColor(), knight.m_DefaultColor);
  knight.TakeDamage(1);
  EXPECT_EQ(body.GetColor(), knight.m_FeedbackColor);
  StepFrames(3);
  knight.TakeDamage(1);
  EXPECT_EQ(body.GetColor(), knight.m_DefaultColor);
  Play(0.1f - FRAME_TIME);
  knight.TakeDamage(1);
  EXPECT_EQ(body.GetColor(), knight.m_FeedbackColor);
  Play(0.1f + FRAME_TIME);
  EXPECT_EQ(body.GetColor(), knight.m_DefaultColor) << "0.1 s after the last hit";
}

// Leaving a run whose last boss has just died: its Win must never fire in the menu, even
// when it falls due in the very frame the menu opens.
TEST_F(BossFightTest, ABossLeftForTheMenuGoesWithItsPendingWin) {
  Boss_Knight& knight = FinalKnight();
  knight.TakeDamage(knight.m_LifePoints);
  Play(6 - FRAME_TIME);
  // Paused time stands still: the Win falls due in the frame the menu opens.
  PauseGame();
  LeaveForTheMenu();
  ASSERT_EQ(game().CurrentState, State::MENU);
  Play(8);
  EXPECT_EQ(game().CurrentState, State::MENU) << "no result screen for a run that was left";
  EXPECT_FALSE(game().HasWon);
  EXPECT_EQ(Find<Boss_Knight>(), nullptr);
  EXPECT_EQ(scene.Find("WhiteScreen"), nullptr) << "nor its white screen over the menu";
  EXPECT_EQ(scene.Find("BossTitle"), nullptr);

  // The next run starts on an empty arena, at wave 1.
  StartRun(0);
  Play(1.5f);
  EXPECT_EQ(sequencer().WaveIndex(), 1);
  EXPECT_EQ(Find<Boss_Knight>(), nullptr);
}

TEST_F(BossFightTest, ABossLeftForTheMenuDuringItsFightStopsAttackingAndTakesItsBannerAlong) {
  Boss_Knight& knight = FinalKnight();
  ASSERT_GT(knight.m_TitleGroup->Alpha(), 0.9f) << "the banner is up";
  PauseGame();
  LeaveForTheMenu();
  Play(1);
  EXPECT_EQ(Find<Boss_Knight>(), nullptr);
  EXPECT_EQ(scene.Find("BossTitle"), nullptr);
}

TEST_F(BossFightTest, ABossOfAnEarlierWaveCountsItsKillLaterAndNeverWins) {
  StartRunWith(OneWave(R"("Boss": "Knight")", {0, 1.5f}));
  Boss_Knight& knight = PlayUntilSpawned<Boss_Knight>();
  Play(1.5f);
  ASSERT_EQ(sequencer().WaveIndex(), 1);
  CountKills();
  knight.TakeDamage(knight.m_LifePoints);
  EXPECT_EQ(m_Kills, 0) << "the kill is reported 3.5 s later";
  EXPECT_FALSE(Library::Instance->BossKilled);
  Play(3.5f - FRAME_TIME);
  EXPECT_EQ(m_Kills, 0);
  Play(2 * FRAME_TIME);
  EXPECT_EQ(m_Kills, 1);
  Play(0.2f);
  EXPECT_EQ(Find<Boss_Knight>(), nullptr) << "removed 3.6 s after its death";
  Play(5);
  EXPECT_EQ(game().CurrentState, State::INGAME);
  EXPECT_FALSE(game().HasWon);
}

// The death explosion's lights come on half a second apart, each over a second, to 0.8.
TEST_F(BossFightTest, TheDeathExplosionsLightsComeOnOneAfterTheOther) {
  Boss_Knight& knight = FinalKnight();
  knight.TakeDamage(knight.m_LifePoints);
  auto* explosion = knight.GetGameObject().GetComponentInChildren<Vorlaine::Shooter::ExplosionBoss>();
  ASSERT_NE(explosion, nullptr) << "the explosion goes off on the boss";
  ASSERT_EQ(explosion->m_LightEffect.size(), 3u);
  auto alpha = [&](size_t light) { return explosion->m_LightEffect[light].Renderers[0]->GetColor().a; };
  StepFrames(1);  // it starts, and its lights' time with it
  EXPECT_GT(alpha(0), 0);
  EXPECT_FLOAT_EQ(alpha(1), 0);
  EXPECT_FLOAT_EQ(alpha(2), 0);
  Play(1 - FRAME_TIME);
  EXPECT_FLOAT_EQ(alpha(0), 0.8f);
  EXPECT_GT(alpha(1), 0);
  EXPECT_LT(alpha(1), 0.8f);
  EXPECT_FLOAT_EQ(alpha(2), 0) << "its turn comes at 1 s";
  Play(1);
  EXPECT_FLOAT_EQ(alpha(1), 0.8f);
  EXPECT_FLOAT_EQ(alpha(2), 0.8f);
  for (const auto& light : explosion->m_LightEffect)
    for (const auto& renderer : light.Renderers) EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.8f);
}

}  // namespace
