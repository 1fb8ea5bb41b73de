// The first-launch tutorial in the game's scene: its three steps wait for the player and
// reveal their controls, then it hands over to wave 1 and is stored as done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DataFile.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Data.h"
#include "game/core/Save.h"
#include "game/core/TimeManager.h"
#include "game/core/TutorialLayout.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/ui/DashUI.h"
#include "game/shooter/ui/DashUIBehaviour.h"
#include "game/shooter/ui/LifeUIContainer.h"
#include "support/TutorialFixture.h"

namespace {

using Vorlaine::Core::Language;
using Vorlaine::Core::State;
using Vorlaine::Core::TutorialLayout;

// The record the last save wrote.
Vorlaine::Core::Data Stored() { return Vorlaine::SaveSystem::Save::Load<Vorlaine::Core::Data>(); }

class TutorialTest : public TutorialFixture {
 protected:
  using TutorialFixture::TutorialFixture;
  TutorialTest() = default;

  Engine::UI::CanvasGroup& control(int step) { return *tutorial().m_CanvasGroup.at(static_cast<size_t>(step)); }
  int ticksShown(int panelIndex) {
    int shown = 0;
    for (Engine::Transform* slot : panel(panelIndex).GetTransform().Find("Progress")->Children())
      shown += slot->GetChild(0)->GetGameObject().ActiveSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(TutorialTest, TheStepsWaitForThePlayerRevealTheirControlsAndHandOverToWaveOne) {
  StartTutorial();
  ASSERT_EQ(game().CurrentState, State::TUTORIAL);
  EXPECT_TRUE(panel(0).ActiveInHierarchy());
  EXPECT_FALSE(panel(1).ActiveSelf());
  EXPECT_FALSE(panel(2).ActiveSelf());
  const Engine::UI::CanvasGroup& aim = control(2);
  EXPECT_EQ(aim.Alpha(), 0) << "the aim stick waits for the shoot step";
  EXPECT_FALSE(aim.BlocksRaycasts());
  // Movement in the first second does not count.
  HoldMovement({1, 0});
  PlaySeconds(0.9f);
  EXPECT_EQ(moveFill(), 0);
  ReleaseMovement();
  PlaySeconds(0.4f);
  EXPECT_FLOAT_EQ(control(0).Alpha(), 0.5f) << "the movement stick fades in after a second";
  EXPECT_TRUE(control(0).BlocksRaycasts());
  // Standing still fills nothing: the step waits for the player.
  PlaySeconds(5);
  EXPECT_EQ(moveFill(), 0);
  EXPECT_EQ(step(), 0);
  FlyUntilMoved();
  ASSERT_EQ(step(), 1);
  input().OnDash.Raise();  // before the dash panel shows: not counted
  PlaySeconds(0.6f);
  EXPECT_FALSE(panel(0).ActiveSelf());
  ASSERT_TRUE(panel(1).ActiveInHierarchy());

  DashOnce();
  DashOnce();
  EXPECT_EQ(ticksShown(1), 2);
  EXPECT_EQ(step(), 1);
  DashOnce();
  EXPECT_EQ(step(), 2) << "done at the third dash";
  PlaySeconds(0.2f);
  ASSERT_TRUE(panel(2).ActiveInHierarchy());
  EXPECT_TRUE(control(2).BlocksRaycasts());

  // The markers give way to the targets 2.5 s after the step shows.
  PlaySeconds(2.2f);
  EXPECT_TRUE(Targets().empty());
  PlaySeconds(0.4f);
  std::vector<Vorlaine::Shooter::TutorialEnemy*> targets = Targets();
  ASSERT_EQ(targets.size(), 4u) << "one target per kill needed";
  for (size_t i = 0; i < 3; ++i) Shoot(*targets[i]);
  EXPECT_EQ(ticksShown(2), 3);
  PlaySeconds(2);
  EXPECT_EQ(game().CurrentState, State::TUTORIAL) << "three kills are not enough";
  EXPECT_FALSE(Stored().Tutorial);
  Shoot(*targets[3]);
  EXPECT_EQ(step(), 3);
  EXPECT_EQ(game().CurrentState, State::TUTORIAL);
  PlaySeconds(0.5f);
  EXPECT_EQ(game().CurrentState, State::INGAME) << "the fourth kill ends the tutorial 0.5 s later";
  EXPECT_TRUE(Stored().Tutorial);
  EXPECT_TRUE(save().Tutorial);
  PlaySeconds(1.1f);
  EXPECT_EQ(Vorlaine::Shooter::EnemyManager::Instance->WaveIndex(), 1) << "wave 1 follows";
}

TEST_F(TutorialTest, TheHandOverKeepsLivesAndPositionButResetsTheClockDashesAndHud) {
  PlayUntilTargets();
  std::vector<Vorlaine::Shooter::TutorialEnemy*> targets = Targets();
  ASSERT_EQ(targets.size(), 4u);
  for (size_t i = 0; i < 3; ++i) Shoot(*targets[i]);
  // What a run would reset: the lives (as if a hit had cost one), the dashes (two spent).
  ship().m_LifePoints = 2;
  input().OnDash.Raise();
  PlaySeconds(0.4f);
  input().OnDash.Raise();
  Play(1);
  ASSERT_LT(dash().DashCount(), dash().DashCountMax());
  Shoot(*targets[3]);
  PlaySeconds(0.3f);
  const glm::vec3 before = shipPosition();
  PlaySeconds(0.25f);
  ASSERT_EQ(game().CurrentState, State::INGAME);
  EXPECT_EQ(ship().LifePoints(), 2) << "the lives are kept";
  EXPECT_EQ(shipPosition(), before) << "the ship stays where it is";
  EXPECT_EQ(dash().DashCount(), dash().DashCountMax()) << "the dashes are full again";
  const auto& clock = *Vorlaine::Core::TimeManager::Instance;
  EXPECT_TRUE(clock.m_ChronoStart);
  EXPECT_LT(clock.m_Chrono, 0.1f) << "the clock starts at the hand-over";
  // The HUD is built for the run: every pip pops in again.
  auto* lives = scene.FindObjectOfType<Vorlaine::Shooter::UI::LifeUIContainer>();
  auto* dashes = scene.FindObjectOfType<Vorlaine::Shooter::UI::DashUI>();
  ASSERT_NE(lives, nullptr);
  ASSERT_NE(dashes, nullptr);
  EXPECT_EQ(lives->m_LifeImages.size(), static_cast<size_t>(ship().Data->LifeCount));
  ASSERT_EQ(dashes->m_DashUI.size(), static_cast<size_t>(ship().Data->DashCount));
  EXPECT_EQ(dashes->Index(), ship().Data->DashCount - 1);
  for (const auto& pip : dashes->m_DashUI) EXPECT_EQ(pip->Fill(), 1);
}

TEST_F(TutorialTest, AChangeOfControlsSwitchesTheHintsAtOnce) {
  StartTutorial();
  auto* move = panel(0).GetComponent<Vorlaine::Core::TutorialUI_Move>();
  EXPECT_TRUE(move->m_KBM->ActiveSelf()) << "keyboard and mouse first";
  EXPECT_FALSE(move->m_Controller->ActiveSelf());
  input().OnInputChange.Raise("Gamepad");
  EXPECT_TRUE(move->m_Controller->ActiveSelf());
  EXPECT_FALSE(move->m_KBM->ActiveSelf());
  input().OnInputChange.Raise("KBM");
  EXPECT_TRUE(move->m_KBM->ActiveSelf());
  EXPECT_FALSE(move->m_Controller->ActiveSelf());
}

// A tutorial that can never end (fewer places than kills) is refused at load; whatever the
// steps left in the arena is gone at the hand-over.
TEST(TutorialLayoutFile, FewerPlacesThanKillsAndMalformedPlacesAreRefusedNamingTheField) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {R"({"Targets": [[-7, 3], [7, 3], [0, -3]]})", "Targets"},
      {R"({"Targets": []})", "Targets"},
      {R"({})", "Targets"},
      {R"({"Targets": [[-7, 3], [7, 3], [0, -3], [0, 30]]})", "Targets[3][1]"},
      {R"({"Targets": [[-7, 3], [7, 3], [0, -3], [0]]})", "Targets[3]"},
      {R"({"Targets": [[-7, 3], [7, 3], [0, -3], [0, 1]], "Target": 1})", "Target"},
  };
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vorlaine_tutorial_test.json";
  for (const auto& c : cases) {
    std::ofstream(file) << c.text;
    try {
      TutorialLayout::Load(file);
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const Engine::DataError& e) {
      EXPECT_EQ(e.Source(), file.string()) << c.text;
      EXPECT_EQ(e.Field(), c.field) << c.text;
    }
  }
  std::filesystem::remove(file);
}

TEST_F(TutorialTest, TheShippedLayoutHasOnePlacePerKill) {
  EXPECT_EQ(content.tutorial.Targets.size(), static_cast<size_t>(Vorlaine::Core::TutorialUI_Shoot::KILLS_NEEDED));
}

// A layout with a spare place: the spare target outlives the step and must not stand in the
// run, where it follows no state.
class SpareTargetTest : public TutorialTest {
 protected:
  SpareTargetTest() : TutorialTest([this] { content.tutorial.Targets.push_back({0, -4}); }) {}
};

TEST_F(SpareTargetTest, ATargetLeftAtTheHandOverIsRemoved) {
  PlayUntilTargets();
  std::vector<Vorlaine::Shooter::TutorialEnemy*> targets = Targets();
  ASSERT_EQ(targets.size(), 5u);
  const Engine::Ref<Engine::GameObject> spare(targets[4]->GetGameObject());
  for (size_t i = 0; i < 4; ++i) Shoot(*targets[i]);
  PlaySeconds(0.6f);
  ASSERT_EQ(game().CurrentState, State::INGAME);
  EXPECT_FALSE(spare) << "the spare target is gone";
}

}  // namespace
