/*
 * Drives GameManager through its transitions and checks the two state fields, the state-changed
 * event and the music that a transition starts, stops or cancels. The fixture puts the save record
 * in memory, registers test sounds and subscribes a recorder that copies the state fields at the
 * moment the event is raised. A typical test places the machine with Enter, calls a transition,
 * steps time and asks the audio manager what is playing. The ship whose music belongs to the run
 * is a fixture member read through a callback, so a test can change it at any point before the
 * music is due.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/MemoryKeyValueStore.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioTestScene.h"

using Vorlaine::Core::DataManager;
using Vorlaine::Core::GameManager;
using Vorlaine::Core::State;

namespace {

constexpr Vorlaine::Shooter2D::AudioEvents kShipMusic[] = {
    Vorlaine::Shooter2D::AudioEvents::BGM_Mole,    Vorlaine::Shooter2D::AudioEvents::BGM_Vanilla,    Vorlaine::Shooter2D::AudioEvents::BGM_Drifter,
    Vorlaine::Shooter2D::AudioEvents::BGM_Shinobi, Vorlaine::Shooter2D::AudioEvents::BGM_WarMachine, Vorlaine::Shooter2D::AudioEvents::BGM_Legend};

class GameStates : public AudioScene {
 protected:
  void SetUp() override {
    AudioScene::SetUp();
    // Installed before the DataManager is created, so that the record it loads comes from memory
    // and each test begins with an empty store.
    Engine::KeyValueStore::SetInstance(std::make_shared<Engine::MemoryKeyValueStore>());
    for (const char* music : {"MainMenu", "BGM_Mole", "BGM_Vanilla", "BGM_Drifter", "BGM_Shinobi", "BGM_WarMachine", "BGM_Legend"})
      Event(music, 60.0f, 1.0f, SoundType::Ambience);
    Event("WalkmanPlay", 0.2f);
    CreateManager(8);
    data = &scene.CreateObject("DataManager").AddComponent<DataManager>();
    game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
    // The lambda reads the member on each call, so a later change to ship is seen. It captures the
    // fixture, which is why TearDown clears this static source before the fixture dies.
    GameManager::SetShipMusicSource([this] { return ship; });
    // Copies the fields as they are during the raise. Reading them after the transition returned
    // could not tell whether the event came before or after the update.
    connection = game->OnStateChanged.Subscribe([this](State s) {
      seen.push_back({s, game->CurrentState, game->PreviousState});
    });
  }
  void TearDown() override {
    GameManager::SetShipMusicSource(nullptr);
    Engine::KeyValueStore::SetInstance(nullptr);
  }

  // Puts the machine in `current` with `previous` behind it, as if it got there by play.
  void Enter(State previous, State current) {
    // Writes the fields directly, so no event is raised, no music reacts and nothing is added to
    // seen.
    game->PreviousState = previous;
    game->CurrentState = current;
  }
  bool Playing(AudioEvents e) const { return AudioManager::IsPlaying(e); }

  struct Seen {
    State raised, current, previous;
    bool operator==(const Seen&) const = default;
  };
  DataManager* data = nullptr;
  GameManager* game = nullptr;
  // Empty stands for no ship chosen.
  std::optional<AudioEvents> ship = AudioEvents::BGM_Vanilla;
  std::vector<Seen> seen;
  Engine::Connection connection;
};

// Win and Lose share the target RESULT, so name is what tells them apart in a failure trace.
struct Transition {
  const char* name;
  void (GameManager::*method)();
  State target;
};
const Transition kTransitions[] = {
    {"Menu", &GameManager::Menu, State::MENU},
    {"InCharacterSelection", &GameManager::InCharacterSelection, State::CHARACTER_SELECTION},
    {"InSkillSelection", &GameManager::InSkillSelection, State::SKILL_SELECTION},
    {"Credits", &GameManager::Credits, State::CREDITS},
    {"Settings", &GameManager::Settings, State::SETTINGS},
    {"Tutorial", &GameManager::Tutorial, State::TUTORIAL},
    {"InGame", &GameManager::InGame, State::INGAME},
    {"Pause", &GameManager::Pause, State::PAUSE},
    {"Win", &GameManager::Win, State::RESULT},
    {"Lose", &GameManager::Lose, State::RESULT},
};

TEST_F(GameStates, StartInTheMenuWithNoEventAndNoOutcome) {
  EXPECT_EQ(game->CurrentState, State::MENU);
  EXPECT_EQ(game->PreviousState, State::MENU);
  EXPECT_FALSE(game->HasWon);
  EXPECT_EQ(GameManager::Instance, game);
  // Frames are run because a component could still raise something when it starts, after it was
  // added.
  StepFrames(2);
  EXPECT_TRUE(seen.empty());
}

// Ten transitions from nine states give 90 cases, including the ones where the target equals the
// current state.
TEST_F(GameStates, EveryTransitionWorksFromEveryStateIncludingItsOwn) {
  for (const Transition& t : kTransitions) {
    for (int from = 0; from < Vorlaine::Core::STATE_COUNT; ++from) {
      SCOPED_TRACE(fmt::format("{} from {}", t.name, Vorlaine::Core::ToString(State(from))));
      // Seeds PreviousState with a value that differs from the current one: from 7 gives (7 + 4) %
      // 9 = 2. A transition that forgot to move the current state into PreviousState would
      // therefore be caught.
      Enter(State((from + 4) % Vorlaine::Core::STATE_COUNT), State(from));
      seen.clear();
      (game->*t.method)();
      EXPECT_EQ(game->CurrentState, t.target);
      EXPECT_EQ(game->PreviousState, State(from));
      // Raised once, after both states were updated.
      EXPECT_THAT(seen, testing::ElementsAre(Seen{t.target, t.target, State(from)}));
    }
  }
}

TEST_F(GameStates, TheOutcomeOfTheLastRunIsKept) {
  game->Win();
  EXPECT_TRUE(game->HasWon);
  game->InCharacterSelection();
  EXPECT_TRUE(game->HasWon);
  game->Lose();
  EXPECT_FALSE(game->HasWon);
}

TEST_F(GameStates, RaisingWithNoListenerIsSilent) {
  connection.Disconnect();
  game->Credits();
  EXPECT_EQ(game->CurrentState, State::CREDITS);
}

// Pause overwrites CHARACTER_SELECTION with INGAME, and resuming overwrites that with PAUSE, so
// how the run began can no longer be read from the fields.
TEST_F(GameStates, PauseAndResumeKeepOneStepOfHistory) {
  Enter(State::CHARACTER_SELECTION, State::INGAME);
  game->Pause();
  EXPECT_EQ(game->PreviousState, State::INGAME);
  game->InGame();
  EXPECT_EQ(game->PreviousState, State::PAUSE);
}

TEST_F(GameStates, ARunFromShipSelectionPlaysTheWalkmanThenTheShipMusicOneSecondLater) {
  // The state before ship selection varies to show that it has no say in starting the music.
  for (State before : {State::MENU, State::RESULT, State::SKILL_SELECTION}) {
    SCOPED_TRACE(Vorlaine::Core::ToString(before));
    AudioManager::Play(AudioEvents::MainMenu, true);
    Enter(before, State::CHARACTER_SELECTION);
    game->InGame();
    EXPECT_TRUE(Playing(AudioEvents::WalkmanPlay));
    EXPECT_TRUE(game->IsInvoking("LaunchBGM"));
    // Checks at 0.9 and 1.05 seconds bracket the one-second delay. The menu music must last until
    // the ship music takes over.
    Step(0.9f);
    EXPECT_FALSE(Playing(AudioEvents::BGM_Vanilla));
    EXPECT_TRUE(Playing(AudioEvents::MainMenu));
    Step(0.15f);
    EXPECT_TRUE(Playing(AudioEvents::BGM_Vanilla));
    Step(0.3f);
    EXPECT_FALSE(Playing(AudioEvents::MainMenu));  // faded out
    // Stopped without a fade so that the next pass begins with the ship music silent; otherwise
    // its check at 0.9 seconds would fail.
    AudioManager::Stop(AudioEvents::BGM_Vanilla, 0.0f);
    StepFrames(1);
  }
}

TEST_F(GameStates, TheRunMusicPlaysAtTheSettingsMusicVolumeTimesPointSix) {
  // Gives the DataManager the frame in which it loads its record, before the volume is changed
  // below.
  StepFrames(1);
  Enter(State::MENU, State::CHARACTER_SELECTION);
  game->InGame();
  Step(0.5f);
  data->Data().MusicVolume = 50;  // read when the music starts
  Step(0.5f + 1.0f + 0.3f);       // the rest of the delay, the fade-in, the walkman's end
  // 50 * 0.6 / 100 is 0.3 of the level. Had the volume been read when the run began, the default
  // 70 would give 0.42.
  EXPECT_NEAR(Level(), AudioTest::LEVEL * 50 * 0.6f / 100, 1e-3f);
}

TEST_F(GameStates, WithoutASaveRecordTheRunMusicPlaysAtTheDefaultVolume) {
  scene.Destroy(data->GetGameObject());
  StepFrames(1);
  Engine::Log::Capture log;
  Enter(State::MENU, State::CHARACTER_SELECTION);
  game->InGame();
  Step(1.0f + 1.0f + 0.3f);
  EXPECT_NEAR(Level(), AudioTest::LEVEL * 70 * 0.6f / 100, 1e-3f);
  EXPECT_TRUE(log.Contains("[GameManager] no DataManager in the scene"));
}

TEST_F(GameStates, ResumingFromPauseStartsNoMusic) {
  Enter(State::INGAME, State::PAUSE);
  game->InGame();
  EXPECT_FALSE(Playing(AudioEvents::WalkmanPlay));
  EXPECT_FALSE(game->IsInvoking("LaunchBGM"));
}

TEST_F(GameStates, LeavingTheTutorialStartsTheMusicButEnteringItDoesNot) {
  Enter(State::MENU, State::CHARACTER_SELECTION);
  game->Tutorial();
  EXPECT_FALSE(Playing(AudioEvents::WalkmanPlay));
  EXPECT_FALSE(game->IsInvoking("LaunchBGM"));
  game->InGame();  // PreviousState is CHARACTER_SELECTION: the tutorial rule alone applies
  EXPECT_TRUE(Playing(AudioEvents::WalkmanPlay));
  Step(1.05f);
  EXPECT_TRUE(Playing(AudioEvents::BGM_Vanilla));
}

TEST_F(GameStates, LeavingToTheMenuWithinTheSecondCancelsTheRunMusic) {
  Enter(State::MENU, State::CHARACTER_SELECTION);
  game->InGame();
  Step(0.5f);
  game->Menu();
  EXPECT_FALSE(game->IsInvoking("LaunchBGM"));
  // Runs to 1.5 seconds after InGame, past the moment when the music would have started.
  Step(1.0f);
  EXPECT_FALSE(Playing(AudioEvents::BGM_Vanilla));
}

TEST_F(GameStates, WinStopsOnlyTheShipMusicAndLoseStopsAllSix) {
  auto playAll = [&] {
    for (AudioEvents music : kShipMusic) AudioManager::Play(music, true);
    StepFrames(1);
  };
  playAll();
  game->Win();
  Step(0.3f);
  for (AudioEvents music : kShipMusic) EXPECT_EQ(Playing(music), music != AudioEvents::BGM_Vanilla);
  EXPECT_TRUE(Playing(AudioEvents::MainMenu));
  EXPECT_EQ(game->CurrentState, State::RESULT);

  // Silences the menu music that Win started, so that hearing it again below proves that Lose
  // starts it too.
  AudioManager::Stop(AudioEvents::MainMenu, 0.0f);
  playAll();
  ship = AudioEvents::BGM_Drifter;
  game->Lose();
  Step(0.3f);
  for (AudioEvents music : kShipMusic) EXPECT_FALSE(Playing(music));
  EXPECT_TRUE(Playing(AudioEvents::MainMenu));
  EXPECT_EQ(game->CurrentState, State::RESULT);
}

TEST_F(GameStates, WithNoShipChosenTheRunPlaysNoShipMusicAndSaysSo) {
  ship.reset();
  Engine::Log::Capture log;
  Enter(State::MENU, State::CHARACTER_SELECTION);
  game->InGame();
  Step(1.05f);
  for (AudioEvents music : kShipMusic) EXPECT_FALSE(Playing(music));
  EXPECT_TRUE(log.Contains("[GameManager] no ship is chosen; the run plays no ship music"));
}

}  // namespace
