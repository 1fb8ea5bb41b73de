// The waves of a run in the real scene: when they come, what ends them, what a pause does
// to them, and what is left in the arena when a run is over.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "game/content/EnemyTemplates.h"
#include "game/shooter/bosses/Boss_Knight.h"
#include "support/ArenaFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Shooter::WaveInfo;
using Vorlaine::Shooter::WavePart;

// A wave of three followers in a line, spawned 0.1 s after the wave begins.
std::string ThreeFollowers(int enemyCount) {
  // The count is the number of kills that ends the wave and is separate from the three followers
  // spawned. With 2 the wave ends at the second kill and one follower is left over, which several
  // tests depend on.
  return "{\"EnemyCount\": " + std::to_string(enemyCount) + R"(, "Parts": [
      {"Position": [-8, 0], "DelayBeforeLaunch": 0, "DelayBeforeAppear": 0.1,
       "Enemies": [{"Kind": "Follower", "Count": 3, "Step": [0, 1.5]}]}]})";
}

// Each entry must be a complete JSON object, since the entries are only joined with commas. The
// leading comma is skipped for the first one, and an empty list gives an empty array.
std::string Waves(const std::vector<std::string>& waves) {
  std::string text = "{\"Waves\": [";
  for (size_t i = 0; i < waves.size(); ++i) text += (i ? "," : "") + waves[i];
  return text + "]}";
}

class WaveSequencerTest : public ArenaFixture {
 protected:
  // The subscription is made before the run starts, so the first wave's event is recorded too. The
  // handle is kept in the fixture's list, as the handler writes to a member of this test.
  void StartRunWith(const std::string& waves) {
    UseWaves(waves);
    listening.push_back(sequencer().OnNewWave.Subscribe([this](int wave) { newWaves.push_back(wave); }));
    StartRun(0);
  }
  // The numbers OnNewWave was raised with, in order. Repeats are kept, so a wave announced twice
  // can be told from one announced once.
  std::vector<int> newWaves;
};

TEST_F(WaveSequencerTest, TheFirstWaveComesOneSecondIntoTheRun) {
  StartRunWith(Waves({ThreeFollowers(3), ThreeFollowers(3)}));
  // The two steps enclose the one-second mark: nothing at 0.95 s, the first wave by 1.05 s.
  Step(0.95f);
  EXPECT_TRUE(newWaves.empty());
  Step(0.1f);
  EXPECT_EQ(newWaves, std::vector<int>{1});
  EXPECT_EQ(sequencer().WaveIndex(), 1);
}

struct SameFrameKills {
  const char* what;
  int waves;                      // in the ship's list
  std::vector<int> newWaves;      // OnNewWave from the run's start
  // GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes
  // of the struct.
  friend void PrintTo(const SameFrameKills& k, std::ostream* os) { *os << k.what; }
};

class TwoKillsInOneFrame : public WaveSequencerTest, public ::testing::WithParamInterface<SameFrameKills> {};

// Three followers of a wave counting two die in the same frame (one blast): the count is
// reached twice over, and still one next wave comes; at the end of the list, the event of
// the unchanged count comes once.
TEST_P(TwoKillsInOneFrame, CreateOneWave) {
  // Each wave spawns three and ends at two, so killing all three gives one kill more than the wave
  // needs.
  std::vector<std::string> list(static_cast<size_t>(GetParam().waves), ThreeFollowers(2));
  StartRunWith(Waves(list));
  // The wave begins at 1 s and its followers spawn 0.1 s later, which leaves 0.2 s to spare. The
  // other tests that step 1.3 s count on the same sum.
  Step(1.3f);
  const auto enemies = ActiveEnemies();
  ASSERT_EQ(enemies.size(), 3u);
  for (auto* e : enemies) Kill(*e);
  // The list is checked straight after the kills and again a frame later, so a second wave is
  // caught whether it would come at once or be put off to the next update.
  EXPECT_EQ(newWaves, GetParam().newWaves);
  StepFrames(1);
  EXPECT_EQ(newWaves, GetParam().newWaves);
  // With waves left, the one child is the new wave and the ended one has been removed; at the end
  // of the list there is no child at all.
  EXPECT_EQ(sequencer().GetTransform().ChildCount(), GetParam().waves > 1 ? 1u : 0u) << "the ended wave is gone";
}

// With three waves the events are 1 and 2. With a single wave there is no second one to announce,
// so the event repeats the count, 1 and 1.
INSTANTIATE_TEST_SUITE_P(WaveSequencer, TwoKillsInOneFrame,
                         ::testing::Values(SameFrameKills{"InTheMiddleOfTheList", 3, {1, 2}},
                                           SameFrameKills{"AtTheEndOfTheList", 1, {1, 1}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(WaveSequencerTest, AKillInTheFrameAWaveBeginsCountsForThatWave) {
  StartRunWith(Waves({ThreeFollowers(2), ThreeFollowers(3)}));
  Step(1.3f);
  // The enemies are listed once, before the first kill. The second kill ends the first wave, and
  // the third is dealt in the same loop with no frame between.
  for (auto* e : ActiveEnemies()) Kill(*e);
  ASSERT_NE(WaveInfo::Instance, nullptr);
  EXPECT_EQ(WaveInfo::Instance->m_EnemyKilled, 1) << "the third kill is the second wave's first";
}

TEST_F(WaveSequencerTest, APauseFreezesEveryWavePartsTimerAndResumingGoesOn) {
  // Three parts at their three stages when the pause comes: waiting to show the apparition,
  // showing it, and spawned.
  StartRunWith(Waves({R"({"EnemyCount": 3, "Parts": [
      {"Position": [-8, 0], "DelayBeforeLaunch": 6, "DelayBeforeAppear": 1, "Enemies": [{"Kind": "Follower"}]},
      {"Position": [8, 0], "DelayBeforeLaunch": 0.5, "DelayBeforeAppear": 4, "Enemies": [{"Kind": "Follower"}]},
      {"Position": [0, 4], "DelayBeforeLaunch": 0, "DelayBeforeAppear": 0.2, "Enemies": [{"Kind": "Shooter"}]}]})"}));
  // Two seconds into the run is one into the wave. That is short of the first part's 6 s, past the
  // second's 0.5 s but short of its spawn at 4.5 s, and past the third's 0.2 s.
  Step(2.0f);
  std::vector<WavePart*> parts;
  sequencer().GetTransform().GetChild(0)->GetGameObject().GetComponentsInChildren(parts);
  ASSERT_EQ(parts.size(), 3u);
  ASSERT_FALSE(parts[0]->m_Initialize);
  ASSERT_TRUE(parts[1]->m_Initialize && !parts[1]->m_Spawn);
  ASSERT_TRUE(parts[2]->m_Spawn);
  const size_t enemies = ActiveEnemies().size();

  Pause();
  ASSERT_EQ(game().CurrentState, State::PAUSE);
  std::vector<float> counters;
  for (auto* p : parts) counters.push_back(p->m_Counter);
  // Ten seconds would be enough for both waiting parts, due 7 s and 4.5 s into the wave, so a
  // timer that kept running would have spawned them.
  Step(10);
  for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i]->m_Counter, counters[i]) << "part " << i + 1;
  EXPECT_FALSE(parts[0]->m_Initialize);
  EXPECT_FALSE(parts[1]->m_Spawn);
  EXPECT_EQ(ActiveEnemies().size(), enemies) << "nothing spawns behind the pause screen";

  pauseScreen().Resume();
  StepFrames(1);
  // Each counter has gained a single frame, so the ten seconds of the pause are not added when
  // play resumes.
  for (size_t i = 0; i < parts.size(); ++i) EXPECT_NEAR(parts[i]->m_Counter, counters[i] + FRAME_TIME, 1e-5f) << "part " << i + 1;
  EXPECT_EQ(newWaves, std::vector<int>{1}) << "resuming neither restarts nor skips a wave";
  EXPECT_EQ(sequencer().WaveIndex(), 1);
}

TEST_F(WaveSequencerTest, APartWhoseWaveEndsBeforeItSpawnedNeverSpawns) {
  StartRunWith(Waves({R"({"EnemyCount": 1, "Parts": [
      {"Position": [-8, 0], "DelayBeforeLaunch": 0, "DelayBeforeAppear": 0.1, "Enemies": [{"Kind": "Follower"}]},
      {"Position": [8, 0], "DelayBeforeLaunch": 5, "DelayBeforeAppear": 1, "Enemies": [{"Kind": "Protector"}]}]})"}));
  // The wave is 0.3 s old here, so the follower is out while the protector, due at 5 + 1 = 6 s, is
  // not. Killing the follower meets the count of one and ends the wave.
  Step(1.3f);
  ASSERT_EQ(ActiveEnemies().size(), 1u);
  Kill(*ActiveEnemies()[0]);
  // Eight more seconds pass the protector's time, so a part that outlived its wave would have
  // taken an enemy from the pool checked next.
  Step(8);
  EXPECT_EQ(pool(PoolType::ENEMY_SHIELD).BusyCount(), 0);
}

TEST_F(WaveSequencerTest, AKillOfAnEarlierWavesEnemyCountsForTheCurrentWave) {
  StartRunWith(Waves({ThreeFollowers(2), ThreeFollowers(3)}));
  Step(1.3f);
  // The pointers are kept from before the switch, because a later list could also hold the second
  // wave's own followers.
  auto firstWave = ActiveEnemies();
  Kill(*firstWave[0]);
  Kill(*firstWave[1]);
  ASSERT_EQ(sequencer().WaveIndex(), 2);
  // This puts the last kill well after the second wave began, where the earlier test deals it in
  // the same frame.
  Step(0.5f);
  Kill(*firstWave[2]);
  EXPECT_EQ(WaveInfo::Instance->m_EnemyKilled, 1);
}

// A part content that stays until something removes it, as a laser fence does.
Vorlaine::Shooter::WaveLoadSettings SettingsWithFences() {
  // The game's own settings are taken and one kind added to them, so the followers beside the
  // fence still load as usual. The factory reads neither of its arguments, which is why the wave
  // text gives the fence an empty object.
  Vorlaine::Shooter::WaveLoadSettings settings = Vorlaine::Content::WaveSettings();
  settings.kinds.Add("Fence", [](Vorlaine::Shooter::WaveEntry&, const Vorlaine::Shooter::WaveContentPlace&) {
    return Vorlaine::Shooter::WaveContent{Engine::ObjectTemplate("Fence", [](Engine::GameObject& root) {
                                            root.SetTag(Vorlaine::Content::ENEMY_TAG);
                                            root.AddComponent<Engine::CircleCollider2D>(0.5f);
                                          }),
                                          0};
  });
  return settings;
}

// Leaving holds a pointer to a member of this class, and the class takes Leaving as its parameter
// type, so the name has to be declared ahead of both.
class SpawnedContent;
struct Leaving {
  const char* what;
  void (SpawnedContent::*leave)();
  friend void PrintTo(const Leaving& l, std::ostream* os) { *os << l.what; }
};

// The two ways out are public because their addresses are taken outside the class, where the suite
// is instantiated.
class SpawnedContent : public WaveSequencerTest, public ::testing::WithParamInterface<Leaving> {
 public:
  void LoseTheRun() { game().Lose(); }
  void PauseThenMenu() {
    Pause();
    pauseScreen().MainMenu();
  }
};

TEST_P(SpawnedContent, IsRemovedWhenTheRunIsOverAndTheNextRunStartsOnAnEmptyArena) {
  // UseWaves is called directly because StartRunWith passes no settings, and the fence kind is
  // known only to the settings given here.
  UseWaves(Waves({R"({"EnemyCount": 2, "Parts": [
      {"Position": [-8, 0], "DelayBeforeLaunch": 0, "DelayBeforeAppear": 0.1, "Enemies": [{"Kind": "Follower", "Count": 2, "Step": [0, 2]}]},
      {"Position": [6, 3], "DelayBeforeLaunch": 0, "DelayBeforeAppear": 0.1, "Fence": {}}]})"}),
           SettingsWithFences());
  StartRun(0);
  Step(1.3f);
  // Fence and followers must be there first, or their absence after the run would prove nothing.
  ASSERT_NE(scene.Find("Fence"), nullptr);
  ASSERT_EQ(ActiveEnemies().size(), 2u);
  int kills = 0;
  // This listens to the current wave's own event before the run is left, so enemies that were
  // removed by way of a kill would be counted.
  listening.push_back(WaveInfo::Instance->OnEnemyKilled.Subscribe([&] { ++kills; }));

  (this->*GetParam().leave)();
  StepFrames(1);
  EXPECT_EQ(scene.Find("Fence"), nullptr) << "no fence left in the arena";
  EXPECT_TRUE(ActiveEnemies().empty()) << "the enemies are back in their pools";
  EXPECT_EQ(kills, 0) << "without counting as kills";

  game().InCharacterSelection();
  StartRun(0);
  // No time has passed since the start and the first wave comes a second in, so whatever is found
  // here could only come from the last run.
  EXPECT_EQ(scene.Find("Fence"), nullptr);
  EXPECT_TRUE(ActiveEnemies().empty());
  EXPECT_EQ(sequencer().GetTransform().ChildCount(), 0u) << "no wave of the last run";
}

INSTANTIATE_TEST_SUITE_P(WaveSequencer, SpawnedContent,
                         ::testing::Values(Leaving{"OnResult", &SpawnedContent::LoseTheRun},
                                           Leaving{"OnMenu", &SpawnedContent::PauseThenMenu}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

namespace {

// A boss's wave ends by the boss alone: a follower left over from the wave before, killed
// while the boss is on its way, does not end it (the run, with no wave after, could not end).
TEST_F(WaveSequencerTest, ABossWaveIsNotEndedByAnEnemyLeftFromTheWaveBefore) {
  const std::string knight = R"({"EnemyCount": 1, "Parts": [
      {"Position": [0, 0], "DelayBeforeLaunch": 1, "DelayBeforeAppear": 1, "Boss": "Knight"}]})";
  // The first wave ends at one kill and leaves two followers alive. The Knight's wave also needs
  // just one kill, so a single leftover counted there would be enough to end it.
  StartRunWith(Waves({ThreeFollowers(1), knight}));
  Step(1.3f);
  std::vector<Vorlaine::Shooter::EnemyBehaviour*> followers;
  for (auto* e : ActiveEnemies())
    if (e->IsActiveAndEnabled()) followers.push_back(e);
  ASSERT_EQ(followers.size(), 3u);
  Kill(*followers[0]);
  StepFrames(2);
  ASSERT_EQ(newWaves, (std::vector<int>{1, 2})) << "the first kill ends the first wave";
  Kill(*followers[1]);
  Kill(*followers[2]);
  StepFrames(2);
  EXPECT_EQ(newWaves, (std::vector<int>{1, 2})) << "the leftovers' deaths end nothing";
  ASSERT_NE(WaveInfo::Instance, nullptr);
  // In a wave without a boss a leftover's death counts, as the tests above show; here two of them
  // leave the count at zero.
  EXPECT_EQ(WaveInfo::Instance->m_EnemyKilled, 0);
  // The Knight is due 1 + 1 = 2 s into its wave, so 2.5 s is enough for it to arrive.
  Step(2.5f);
  EXPECT_NE(scene.FindObjectOfType<Vorlaine::Shooter::Boss_Knight>(), nullptr) << "the Knight comes and is fought";
}

}  // namespace
