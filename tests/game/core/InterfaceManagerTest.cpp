#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/SceneFixture.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/InterfaceManager.h"

using Vorlaine::Core::GameManager;
using Vorlaine::Core::InterfaceManager;
using Vorlaine::Core::State;

namespace {

// Per state, per canvas (Menu, InGame, RESULT, SkillSelection, CharacterSelection,
// Currency, Credits, SETTINGS, Tutorial, Pause, Controls): + shown, x hidden, . untouched.
const char* const kExpected[] = {
    /* MENU                */ "+xxxxxxx.xx",
    /* INGAME              */ "x+xxxx..xx+",
    /* RESULT              */ "xx+x.+....x",
    /* SKILL_SELECTION     */ "xxx+.+....x",
    /* CHARACTER_SELECTION */ "xxxx++....x",
    /* CREDITS             */ "xxxxxx+...x",
    /* SETTINGS            */ "x......+..x",
    /* TUTORIAL            */ "xxxxxxx.+.+",
    /* PAUSE               */ ".........+.",
};

class Screens : public SceneFixture {
 protected:
  Screens() {
    game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
    interface = &scene.CreateObject("InterfaceManager").AddComponent<InterfaceManager>();
    Engine::Ref<Engine::GameObject>* fields[] = {
        &interface->m_CNV_Menu,    &interface->m_CNV_InGame,   &interface->m_CNV_RESULT,
        &interface->m_CNV_SkillSelection, &interface->m_CNV_CharacterSelection, &interface->m_CNV_Currency,
        &interface->m_CNV_Credits, &interface->m_CNV_SETTINGS, &interface->m_CNV_Tutorial,
        &interface->m_CNV_Pause,   &interface->m_CNV_Controls};
    for (int i = 0; i < 11; ++i) {
      canvases[i] = &scene.CreateObject(fmt::format("Canvas{}", i));
      *fields[i] = canvases[i];
    }
    StepFrames(1);
  }
  void SetAll(bool active) {
    for (auto* c : canvases) c->SetActive(active);
  }
  // "+" for a canvas that the state shows, "x" for one it hides, "." for one it leaves as
  // it was: found by switching once from all shown and once from all hidden.
  std::string Switched(State state) {
    SetAll(true);
    interface->Load(state);
    std::vector<bool> hidden;
    for (auto* c : canvases) hidden.push_back(!c->ActiveSelf());
    SetAll(false);
    interface->Load(state);
    std::string pattern;
    for (size_t i = 0; i < hidden.size(); ++i) pattern += hidden[i] ? 'x' : (canvases[i]->ActiveSelf() ? '+' : '.');
    return pattern;
  }

  GameManager* game;
  InterfaceManager* interface;
  Engine::GameObject* canvases[11];
};

TEST_F(Screens, EachStateSwitchesItsCanvases) {
  for (int s = 0; s < Vorlaine::Core::STATE_COUNT; ++s)
    EXPECT_EQ(Switched(State(s)), kExpected[s]) << Vorlaine::Core::ToString(State(s));
}

// What the switching is for, apart from the table: every state shows its own screen; the
// pause goes on resuming and on leaving for the menu while play stays shown under it; only
// the menu hides the settings; the on-screen controls show in play and the tutorial only.
TEST_F(Screens, KeepTheScreensAPlayerExpects) {
  const std::pair<State, int> own[] = {{State::MENU, 0},       {State::INGAME, 1},  {State::RESULT, 2},
                                       {State::SKILL_SELECTION, 3}, {State::CHARACTER_SELECTION, 4},
                                       {State::CREDITS, 6},    {State::SETTINGS, 7}, {State::TUTORIAL, 8},
                                       {State::PAUSE, 9}};
  for (auto [state, canvas] : own) {
    SCOPED_TRACE(Vorlaine::Core::ToString(state));
    EXPECT_EQ(Switched(state)[size_t(canvas)], '+');
    const char controls = Switched(state)[10];
    if (state == State::INGAME || state == State::TUTORIAL) {
      EXPECT_EQ(controls, '+');
    } else if (state != State::PAUSE) {
      EXPECT_EQ(controls, 'x');
    }
    SetAll(false);
    canvases[7]->SetActive(true);
    interface->Load(state);
    EXPECT_EQ(canvases[7]->ActiveSelf(), state != State::MENU) << "the settings";
  }
  for (State leave : {State::INGAME, State::MENU}) {
    SetAll(false);
    interface->Load(State::INGAME);
    interface->Load(State::PAUSE);
    EXPECT_TRUE(canvases[9]->ActiveSelf());
    EXPECT_TRUE(canvases[1]->ActiveSelf()) << "play under the pause";
    interface->Load(leave);
    EXPECT_FALSE(canvases[9]->ActiveSelf()) << Vorlaine::Core::ToString(leave);
  }
}

TEST_F(Screens, FollowTheStateMachineFromTheirStart) {
  SetAll(false);
  game->InCharacterSelection();
  EXPECT_TRUE(canvases[4]->ActiveSelf());
  EXPECT_TRUE(canvases[5]->ActiveSelf());
  game->InGame();
  game->Pause();
  EXPECT_TRUE(canvases[9]->ActiveSelf());
  EXPECT_TRUE(canvases[1]->ActiveSelf());  // play stays shown under the pause
  game->InGame();
  EXPECT_FALSE(canvases[9]->ActiveSelf());
}

TEST_F(Screens, StopFollowingOnceDestroyed) {
  scene.Destroy(interface->GetGameObject());
  StepFrames(1);
  SetAll(false);
  game->Menu();
  EXPECT_FALSE(canvases[0]->ActiveSelf());
}

TEST_F(Screens, ShowingACanvasRunsItsOnEnable) {
  struct Counter : Engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
  };
  SetAll(false);
  Counter& counter = canvases[6]->AddComponent<Counter>();
  game->Credits();
  EXPECT_EQ(counter.enables, 1);
  game->Credits();  // already shown
  EXPECT_EQ(counter.enables, 1);
}

TEST_F(Screens, AMissingCanvasIsReportedAndTheOthersStillSwitch) {
  interface->m_CNV_Tutorial.Reset();
  SetAll(false);
  Engine::Log::Capture log;
  interface->Load(State::TUTORIAL);
  EXPECT_TRUE(log.Contains("[InterfaceManager] m_CNV_Tutorial is not set; TUTORIAL cannot switch it"));
  EXPECT_TRUE(canvases[10]->ActiveSelf());
}

TEST_F(Screens, LoadRefusesAValueOutsideTheStates) {
  for (int bad : {9, -1})
    EXPECT_THAT([&] { interface->Load(State(bad)); },
                testing::ThrowsMessage<std::out_of_range>(testing::StartsWith(fmt::format("state: {} ", bad))));
}

}  // namespace
