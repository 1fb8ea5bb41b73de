// The Monster as the Mole and the Legend meet it: its second phase at 30 life, a hit that
// goes through that phase into its death, its end on the last wave and on an earlier one, a
// blast that reaches it once it is dead, its banner, its moves and claws, and which of its
// attacks the light-speed modifier slows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/Boss_Monster.h"
#include "game/shooter/bosses/BulletMonsterBoss.h"
#include "game/shooter/bosses/ClawBehaviour.h"
#include "game/shooter/skills/Library.h"
#include "support/BossWaveFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Module::Pooling::PoolManager;
using Vorlaine::Module::Pooling::PoolType;
using Vorlaine::Shooter::Boss_Monster;
using Vorlaine::Shooter::BossPhase;
using Vorlaine::Shooter::BulletMonsterBoss;
using Vorlaine::Shooter::ClawBehaviour;
using Vorlaine::Shooter::Skills::Library;

// Drives a live Monster by calling its damage, move and attack methods directly, then reads its
// fields, the kills and waves counted by the fixture, and the game state. Each test first brings
// the boss in through its wave, the last one for the Mole or the sixth for the Legend. Time moves
// only when a test plays or steps frames, so checks straight after a call see what that call did
// at once. Delays are pinned from both sides: just before the moment nothing has happened, just
// after it has.
class MonsterTest : public BossWaveFixture {
 protected:
  Boss_Monster& FinalMonster() { return BossOfWave<Boss_Monster>(15, MOLE); }

  // Reads the second-phase object rather than m_Phase_2, so the tests can check the look and the
  // flag apart.
  static bool Raging(const Boss_Monster& monster) { return monster.m_SecondPhaseObject->ActiveSelf(); }

  // Searches from two levels above the monster, because its claws are not looked for among its own
  // children. The monster must have a parent and a grandparent. The pointers are good only until
  // the claws are removed, so call this again after time has passed.
  std::vector<ClawBehaviour*> Claws(const Boss_Monster& monster) {
    std::vector<ClawBehaviour*> claws;
    monster.GetTransform().Parent()->Parent()->GetGameObject().GetComponentsInChildren(claws);
    return claws;
  }
};

TEST_F(MonsterTest, TheSecondPhaseStartsAtThirtyLifeExactlyAndItsTitleFades) {
  Boss_Monster& monster = FinalMonster();
  ASSERT_GT(monster.m_LifePoints, 31) << "its life starts above its threshold";
  ASSERT_GT(monster.m_TitleGroup->Alpha(), 0.9f) << "the banner is up";
  ShieldTheShip();
  // The damage is worked out from the current life, so the test holds for any starting life above
  // 31: life - 31 leaves 31, and one more point lands on 30.
  monster.TakeDamage(monster.m_LifePoints - 31);
  EXPECT_FALSE(monster.m_Phase_2) << "31 life";
  EXPECT_FALSE(Raging(monster));

  monster.TakeDamage(1);
  EXPECT_EQ(monster.m_LifePoints, 30);
  EXPECT_TRUE(monster.m_Phase_2);
  EXPECT_TRUE(Raging(monster)) << "its second-phase look";
  // Phase() still answers PHASE_1 here, so code that must know about the second phase has to read
  // m_Phase_2.
  EXPECT_EQ(monster.Phase(), BossPhase::PHASE_1) << "its phase is the flag alone";
  EXPECT_TRUE(Untouchable(monster.GetGameObject())) << "colliders off while it roars";
  EXPECT_TRUE(monster.IsInvoking("Attack")) << "it attacks again 3.5 s later";

  // The change cancelled the banner's own fade 3.8 s after the spawn: it fades now.
  Play(1.3f + FRAME);
  EXPECT_FALSE(Untouchable(monster.GetGameObject())) << "touchable again after 1.3 s";
  EXPECT_FLOAT_EQ(monster.m_TitleGroup->Alpha(), 0);
  Play(10);
  EXPECT_FLOAT_EQ(monster.m_TitleGroup->Alpha(), 0) << "and stays down for the fight";
}

TEST_F(MonsterTest, AHitFromAboveThirtyToBelowZeroRagesDiesReportsOneKillAndWinsSixSecondsLater) {
  Boss_Monster& monster = FinalMonster();
  const int life = monster.m_LifePoints;
  // One call crosses both thresholds: life + 5 passes 30 and then 0, ending at -5. No frame is
  // played before the checks below, so rage, death and the kill report all belong to this call.
  monster.TakeDamage(life + 5);
  EXPECT_EQ(monster.m_LifePoints, -5) << "its life is not clamped";
  EXPECT_TRUE(monster.m_Phase_2) << "the second phase ran in the same hit";
  EXPECT_TRUE(Raging(monster));
  EXPECT_EQ(monster.Phase(), BossPhase::DEATH);
  EXPECT_TRUE(Exploding(monster.GetGameObject()));
  EXPECT_TRUE(Untouchable(monster.GetGameObject()));
  EXPECT_EQ(m_Kills, 1) << "the last wave's boss reports its kill at once";
  // Comparing the whole vector also catches a second report of wave 15.
  EXPECT_EQ(m_NewWaves, std::vector<int>{15});
  EXPECT_TRUE(Library::Instance->BossKilled);
  EXPECT_TRUE(Library::Instance->Immortal);

  // The burst after the end sequence cancelled its Win: it was scheduled again, and neither
  // the second phase's attack nor its collider call survives the death.
  EXPECT_FALSE(monster.IsInvoking("Attack"));
  EXPECT_FALSE(monster.IsInvoking("EnableCollider"));
  // Stops one frame short of six seconds, and the next step crosses it, so the win can be neither
  // early nor late by more than a frame.
  Play(6 - FRAME);
  EXPECT_EQ(game().CurrentState, State::INGAME);
  StepFrames(1);
  EXPECT_EQ(game().CurrentState, State::RESULT);
  EXPECT_TRUE(game().HasWon);
}

// Area blasts call TakeDamage once per collider they reach: a dead monster dies only once.
TEST_F(MonsterTest, BlastsReachingTheDeadMonsterNeitherKillItAgainNorReportASecondKill) {
  Boss_Monster& monster = FinalMonster();
  monster.TakeDamage(monster.m_LifePoints);
  ASSERT_EQ(m_Kills, 1);
  // The first hit left exactly 0 life. Were these two counted, it would read -6.
  monster.TakeDamage(3);
  monster.TakeDamage(3);
  EXPECT_EQ(monster.m_LifePoints, 0);
  EXPECT_EQ(m_Kills, 1);
  EXPECT_EQ(m_NewWaves, std::vector<int>{15}) << "the boss wave is graded once";
  // The win set up by the first hit must still come after the two later ones.
  Play(6 + FRAME);
  EXPECT_EQ(game().CurrentState, State::RESULT);
}

TEST_F(MonsterTest, InLegendsSixthWaveItsDeathCountsThatWavesKillLaterAndTheRunGoesOn) {
  Boss_Monster& monster = BossOfWave<Boss_Monster>(6, LEGEND);
  monster.TakeDamage(monster.m_LifePoints);
  EXPECT_EQ(m_Kills, 0) << "the kill is reported 3.5 s later";
  EXPECT_FALSE(Library::Instance->BossKilled);
  Play(3.5f - FRAME);
  EXPECT_EQ(m_Kills, 0);
  Play(2 * FRAME);
  EXPECT_EQ(m_Kills, 1);
  // The waits add up to 3.7 s and one frame, past the removal. From here on the monster reference
  // points to a removed object and must not be used.
  Play(0.2f);
  EXPECT_EQ(Find<Boss_Monster>(), nullptr) << "removed 3.6 s after its death";
  EXPECT_EQ(scene.Find("Places"), nullptr) << "with the places it left on the floor";
  Play(8);
  EXPECT_EQ(sequencer().WaveIndex(), 7) << "Legend's run goes on";
  EXPECT_EQ(game().CurrentState, State::INGAME);
  EXPECT_FALSE(game().HasWon);
}

TEST_F(MonsterTest, EveryMoveLandsOnAnotherPlaceThanTheOneItLeaves) {
  Boss_Monster& monster = FinalMonster();
  // With a single place there would be no other one to move to.
  ASSERT_GE(monster.m_PlacesToSpawn.size(), 2u);
  std::set<int> reached;
  for (int move = 0; move < 40; ++move) {
    // Only the index is put back, not the position, so each of the forty moves counts as leaving
    // place 0.
    monster.m_PlaceToSpawnIndex = 0;
    monster.MoveToAnotherLocation();
    const int index = monster.m_PlaceToSpawnIndex;
    EXPECT_NE(index, 0) << "never the starting place";
    reached.insert(index);
    EXPECT_EQ(monster.GetTransform().Position(), monster.m_PlacesToSpawn[static_cast<size_t>(index)]->Position());
  }
  // This needs two or more places besides the first. With two equally likely ones, forty equal
  // draws have a chance of 2 × 0.5^40, about two in a trillion.
  EXPECT_GT(reached.size(), 1u) << "the other places are drawn at random";
}

TEST_F(MonsterTest, ItsClawsComeInPairsFromBothSidesTwiceInItsSecondPhaseWhileItStaysHidden) {
  Boss_Monster& monster = FinalMonster();
  ShieldTheShip();
  for (const bool secondPhase : {false, true}) {
    SCOPED_TRACE(secondPhase ? "second phase" : "first phase");
    // Clears calls and coroutines left by the spawn or by the previous pass, so that only the
    // attack started below acts.
    monster.CancelInvoke();
    monster.StopAllCoroutines();
    // Setting the flag directly skips the roar and the collider change that damage would bring,
    // and index 2 picks the claws without playing the two attacks before them.
    monster.m_Phase_2 = secondPhase;
    monster.m_AttackIndex = 2;
    const glm::vec3 before = monster.GetTransform().Position();
    monster.Attack();
    EXPECT_EQ(monster.m_AttackIndex, 0) << "claws end the cycle of three";
    Play(0.3f - FRAME);
    EXPECT_TRUE(Claws(monster).empty()) << "the first claw waits 0.3 s at least";
    // Now 1.4 s and one frame after the attack, by which time both claws of the first pair must be
    // out.
    Play(1.1f + 2 * FRAME);
    const std::vector<ClawBehaviour*> pair = Claws(monster);
    ASSERT_EQ(pair.size(), 2u);
    std::multiset<float> angles;
    // Euler angles are read from 0 to 360, so -45 shows as 315. Rounding removes float noise, and
    // the multiset ignores which claw came first.
    for (const ClawBehaviour* claw : pair) angles.insert(std::round(claw->GetTransform().EulerAngles().z));
    EXPECT_EQ(angles, (std::multiset<float>{45, 315})) << "one from the left turned +45 degrees, one from the right -45";
    Play(secondPhase ? 2.4f : 0);
    EXPECT_EQ(Claws(monster).size(), secondPhase ? 4u : 2u);
    EXPECT_TRUE(Untouchable(monster.GetGameObject())) << "hidden while its claws sweep";
    EXPECT_EQ(monster.GetTransform().Position(), before);
    Play(3.3f);
    EXPECT_NE(monster.GetTransform().Position(), before) << "it comes back elsewhere once they are over";
    EXPECT_TRUE(monster.IsInvoking("Attack"));
    // Every claw gone 4.5 s after it came.
    Play(4.5f);
    // The attack index is back at 0, so the attack still pending does not add new claws to this
    // count.
    EXPECT_TRUE(Claws(monster).empty());
  }
}

TEST_F(MonsterTest, LightSpeedSlowsItsBulletsButNotItsClaws) {
  Boss_Monster& monster = FinalMonster();
  ShieldTheShip();
  monster.CancelInvoke();
  monster.StopAllCoroutines();
  Library::Instance->EnemySpeed = 0.5f;

  Engine::GameObject& bullet = *PoolManager::Instance->PoolTake(PoolType::BULLET_BOSS_MONSTER);
  bullet.GetTransform().SetPosition({-4, 0, 0});
  bullet.GetTransform().SetUp({0, 1, 0});
  auto& monsterBullet = *bullet.GetComponent<BulletMonsterBoss>();
  monsterBullet.Launch(0, nullptr, &monster.GetTransform());
  Engine::GameObject& claw = scene.Instantiate(monster.m_ClawPrefab, {4, 0, 0});
  // The claw stays put for its strike delay. Measuring starts after it, once both flags show that
  // bullet and claw are moving.
  Play(ClawBehaviour::STRIKE_DELAY + 2 * FRAME);
  ASSERT_TRUE(monsterBullet.m_Launch);
  ASSERT_TRUE(claw.GetComponent<ClawBehaviour>()->m_Init);

  const glm::vec3 bulletFrom = bullet.GetTransform().Position();
  const glm::vec3 clawFrom = claw.GetTransform().Position();
  StepFrames(6);
  const float seconds = 6 * Engine::Time::DeltaTime();
  // With frames of 1/60 s, six frames are 0.1 s: a speed of 10 would take the bullet 0.5 units up
  // and the claw 1 unit down.
  EXPECT_NEAR(bullet.GetTransform().Position().y - bulletFrom.y, monsterBullet.m_Speed * 0.5f * seconds, 1e-3f)
      << "out along its up axis at half speed";
  EXPECT_NEAR(claw.GetTransform().Position().y - clawFrom.y, -claw.GetComponent<ClawBehaviour>()->m_Speed * seconds, 1e-3f)
      << "backwards along its up axis at full speed";
}

}  // namespace
