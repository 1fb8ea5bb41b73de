// The legacy ship's super-skill through a run of fifteen waves: super nova 2 s in, light
// speed at wave 4, firework at 7, blaze trail at 10, copycat at 13, each change announced;
// a change during the overwhelm state leaves nothing of the skill it replaces.
#include <gtest/gtest.h>

#include <string>

#include "game/module/audio/AudioManager.h"
#include "game/shooter/player/overwhelm/OverheatSkill_Legacy.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_BlazeTrail.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_Copycat.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_Firework.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_LightSpeed.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_SuperNova.h"
#include "support/SkillFixture.h"

namespace {

using namespace Vorlaine::Shooter;
using Vorlaine::Module::Audio::AudioManager;

constexpr int LEGEND_INDEX = 5;

class LegacySkillTest : public SkillFixture {
 protected:
  void SetUp() override {
    // Fifteen waves of one follower each, far from the ship.
    std::string waves = R"({"Waves": [)";
    for (int i = 0; i < 15; ++i)
      waves += std::string(i ? "," : "") + R"({"EnemyCount": 1, "Parts": [{"Position": [-9, 4], "DelayBeforeLaunch": 0,
          "DelayBeforeAppear": 0.1, "Enemies": [{"Kind": "Follower"}]}]})";
    content.ships.at(LEGEND_INDEX).Waves =
        WaveLoader::Parse(waves + "]}", "test waves", Vorlaine::Content::WaveSettings());
    save().FirstOverheat = true;
    listening.push_back(sequencer().OnNewWave.Subscribe([this](int wave) { this->wave = wave; }));
    StartRun(LEGEND_INDEX);
  }
  // The one skill the holder has.
  Engine::GameObject* Held() {
    Engine::Transform& parent = *scene.FindObjectOfType<OverheatSkill_Legacy>()->m_Parent;
    return parent.ChildCount() == 1 ? &parent.GetChild(0)->GetGameObject() : nullptr;
  }
  // Which skill the holder has.
  std::string Holding() {
    Engine::GameObject* held = Held();
    if (!held) return "nothing";
    if (held->GetComponent<OverwhelmSkill_SuperNova>()) return "super nova";
    if (held->GetComponent<OverwhelmSkill_LightSpeed>()) return "light speed";
    if (held->GetComponent<OverwhelmSkill_Firework>()) return "firework";
    if (held->GetComponent<OverwhelmSkill_BlazeTrail>()) return "blaze trail";
    if (held->GetComponent<OverwhelmSkill_Copycat>()) return "copycat";
    return "another object";
  }
  // Kills the wave's follower: the next wave begins.
  void NextWave() {
    Step(0.2f);
    for (EnemyBehaviour* enemy : ActiveEnemies()) Kill(*enemy);
    StepFrames(1);
  }
  int wave = 0;
};

TEST_F(LegacySkillTest, TheHeldSkillChangesAtWaves4_7_10And13) {
  Step(1.9f);
  EXPECT_EQ(wave, 1);
  EXPECT_EQ(Held(), nullptr) << "nothing held before 2 s";
  Step(0.15f);
  EXPECT_EQ(Holding(), "super nova");
  EXPECT_TRUE(AudioManager::IsPlaying(Vorlaine::Shooter2D::AudioEvents::Legacy));
  Step(1.7f);  // the announcement, 1.6 s, plays out

  // The skill held once each wave from the second on has begun.
  const char* byWave[] = {"super nova", "super nova", "light speed", "light speed", "light speed",
                          "firework",   "firework",   "firework",    "blaze trail", "blaze trail",
                          "blaze trail", "copycat",   "copycat",     "copycat"};
  for (int next = 2; next <= 15; ++next) {
    SCOPED_TRACE(testing::Message() << "wave " << next);
    NextWave();
    ASSERT_EQ(wave, next);
    const bool changes = next == 4 || next == 7 || next == 10 || next == 13;
    EXPECT_EQ(AudioManager::IsPlaying(Vorlaine::Shooter2D::AudioEvents::Legacy), changes) << "each change is announced";
    EXPECT_EQ(Holding(), byWave[next - 2]);
    Step(1.7f);
  }
}

TEST_F(LegacySkillTest, AChangeDuringTheStateEndsTheSkillItReplaces) {
  Step(2.1f);
  for (int i = 0; i < 2; ++i) NextWave();
  ASSERT_EQ(wave, 3);
  NextWave();  // wave 4: light speed
  StepFrames(1);
  StartOverwhelm();
  ASSERT_FLOAT_EQ(library().EnemySpeed, 0.1f);
  for (int i = 0; i < 3; ++i) NextWave();  // wave 7: firework, while the state goes on
  ASSERT_TRUE(gun().m_Overwhelm);
  EXPECT_EQ(library().EnemySpeed, 1);
  EXPECT_EQ(library().EnemyRotation, 1);
  EXPECT_EQ(Holding(), "firework");
}

}  // namespace
