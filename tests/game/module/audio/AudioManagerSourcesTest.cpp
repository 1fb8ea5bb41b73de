/*
 * Follows audio sources through the manager: 2D sounds borrow from a pool on the manager's own
 * object, while 3D sounds get a source on the caller's object and leave it there for reuse. The
 * tests compare returned pointers and pool counts to see where a source came from and where it
 * went back to, and read the mixed level to see what is still heard. The rest covers refusals,
 * such as bad table entries, inactive objects and disabled types, and the ways to play by name, by
 * button or from a manager built with its fields. A refused play returns null, which differs from
 * a sound that starts and ends at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "AudioTestScene.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/module/audio/AudioTransformLinker.h"
#include "game/module/audio/PlayAudioOnClick.h"

using AudioTest::LEVEL;
using Engine::Log::Capture;
using Vorlaine::Module::Audio::AudioTransformLinker;

class AudioManagerSources : public AudioScene {
 protected:
  // Makes an object at a fixed place for 3D sounds to play on. The scene owns it, so the reference
  // is good until the scene destroys the object.
  Engine::GameObject& Host(const char* name, glm::vec3 at) {
    Engine::GameObject& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
  }
};

TEST_F(AudioManagerSources, AShortPoolGrowsByOneWithAWarningPerShortage) {
  Event("Shoot", 1.0f);
  CreateManager(2);
  Capture log;
  // Two plays use up the pool of 2 and the other two each add one source, which makes two
  // warnings.
  for (int i = 0; i < 4; ++i) ASSERT_NE(AudioManager::Play(AudioEvents::Shoot), nullptr);
  EXPECT_EQ(log.Count("[AudioManager] Not enough sources available! Consider increasing the number of initial "
                      "sources with: \"m_InitialSourceCount\""),
            2u);
  StepFrames(2);
  // Four samples of 0.5 add up to 2.0, so the captured mix is not limited to 1.
  EXPECT_NEAR(Level(), LEVEL * 4.0f, 1e-4f);
  Step(1.1f);
  EXPECT_EQ(AudioManager::Instance->AvailableSourceCount(), 4u);  // the pool never shrinks
  log.Clear();
  // The grown pool now covers the same four plays, so no warning is logged this time.
  for (int i = 0; i < 4; ++i) AudioManager::Play(AudioEvents::Shoot);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioManagerSources, A3DSoundPlaysOnTheCallersObjectWithTheBasePreset) {
  Event("Explosion", 1.0f);
  CreateManager();
  device->SetListenerPosition({0, 0, 0});
  Engine::GameObject& enemy = Host("Enemy", {12.5f, 0, 0});
  Engine::AudioSource* s = AudioManager::Play(AudioEvents::Explosion, &enemy.GetTransform());
  ASSERT_NE(s, nullptr);
  // The source sits on the enemy itself, so it moves along with it; the distance checks below rely
  // on that.
  EXPECT_EQ(&s->GetGameObject(), &enemy);
  EXPECT_NE(enemy.GetComponent<AudioTransformLinker>(), nullptr);
  EXPECT_EQ(s->SpatialBlend(), 1.0f);
  EXPECT_EQ(s->RolloffMode(), Engine::AudioRolloffMode::Custom);
  EXPECT_EQ(s->MinDistance(), 0.0f);
  EXPECT_EQ(s->MaxDistance(), 25.0f);
  EXPECT_EQ(s->DopplerLevel(), 0.0f);
  EXPECT_FALSE(s->PlayOnAwake());
  StepFrames(2);
  // At 12.5 of 25 units the gain is one half, so the sample is 0.25.
  EXPECT_NEAR(Level(), LEVEL * 0.5f, 1e-3f);  // halfway to the maximum distance
  enemy.GetTransform().SetPosition({25, 0, 0});
  StepFrames(2);
  EXPECT_NEAR(Level(), 0.0f, 1e-3f);

  // Played out, the source waits on its object for the next 3D sound there.
  Step(1.0f);
  // The same pointer comes back and the object still has one source, so repeated 3D sounds do not
  // pile up components.
  EXPECT_EQ(AudioManager::Play(AudioEvents::Explosion, &enemy.GetTransform()), s);
  std::vector<Engine::AudioSource*> sources;
  enemy.GetComponents(sources);
  EXPECT_EQ(sources.size(), 1u);
}

TEST_F(AudioManagerSources, APresetWithASourceIsCopiedAndOneWithoutFallsBack) {
  Event("EyeLaser", 5.0f);
  Edit("EyeLaser", [](AudioData& d) {
    d.Preset3D = Engine::ObjectTemplate("NearPreset", [](Engine::GameObject& root) {
      auto& p = root.AddComponent<Engine::AudioSource>();
      p.SetSpatialBlend(0.5f);
      p.SetRolloffMode(Engine::AudioRolloffMode::Linear);
      p.SetMinDistance(1.0f);
      p.SetMaxDistance(9.0f);
      p.SetPriority(7);
      // Set to true so the check below can show that this one value is not taken over from the
      // preset; a copied source must not start by itself.
      p.SetPlayOnAwake(true);
    });
  });
  Event("Roar", 5.0f);
  Edit("Roar", [](AudioData& d) { d.Preset3D = Engine::ObjectTemplate("EmptyPreset", [](Engine::GameObject&) {}); });
  CreateManager();
  Engine::GameObject& eye = Host("Eye", {0, 0, 0});
  Engine::AudioSource* laser = AudioManager::Play(AudioEvents::EyeLaser, &eye.GetTransform());
  ASSERT_NE(laser, nullptr);
  EXPECT_EQ(laser->SpatialBlend(), 0.5f);
  EXPECT_EQ(laser->RolloffMode(), Engine::AudioRolloffMode::Linear);
  EXPECT_EQ(laser->MaxDistance(), 9.0f);
  EXPECT_EQ(laser->Priority(), 7);
  EXPECT_FALSE(laser->PlayOnAwake());

  Capture log;
  Engine::AudioSource* roar = AudioManager::Play(AudioEvents::Roar, &eye.GetTransform());
  ASSERT_NE(roar, nullptr);
  // The laser is still playing on this object, so the second event needs a source of its own
  // there.
  EXPECT_NE(roar, laser);
  EXPECT_TRUE(log.Contains("[Sound] No AudioSource found in preset: EmptyPreset"));
  // The maximum distance of 25 is that of the base preset, used because this one has no source to
  // copy.
  EXPECT_EQ(roar->MaxDistance(), 25.0f);
}

TEST_F(AudioManagerSources, StoppingOneSourceLeavesTheEventsOtherInstances) {
  Event("EyeLaser", 5.0f);
  CreateManager();
  device->SetListenerPosition({0, 0, 0});
  Engine::GameObject& a = Host("A", {0, 0, 0});
  Engine::GameObject& b = Host("B", {0, 0, 0});
  Engine::AudioSource* sa = AudioManager::Play(AudioEvents::EyeLaser, &a.GetTransform(), true);
  Engine::AudioSource* sb = AudioManager::Play(AudioEvents::EyeLaser, &b.GetTransform(), true);
  // Passing the source limits the stop to that one instance; the other object's sound belongs to
  // the same event and goes on.
  AudioManager::Stop(AudioEvents::EyeLaser, sa, 0.0f);
  EXPECT_FALSE(sa->IsPlaying());
  EXPECT_TRUE(sb->IsPlaying());
  EXPECT_EQ(AudioManager::Instance->LiveCount("EyeLaser"), 1u);
  // The stopped source went back to its own object, not to the 2D pool.
  const size_t pool = AudioManager::Instance->AvailableSourceCount();
  EXPECT_EQ(AudioManager::Play(AudioEvents::EyeLaser, &a.GetTransform()), sa);
  // A 3D play on an object with an idle source takes nothing from the 2D pool.
  EXPECT_EQ(AudioManager::Instance->AvailableSourceCount(), pool);

  AudioManager::StopSoundsOnTransform(&b.GetTransform());
  // Stopping by object fades out, so the source is checked only once the fade has had time to end.
  Step(0.3f);
  EXPECT_FALSE(sb->IsPlaying());
  EXPECT_TRUE(sa->IsPlaying());

  // Stopping the whole event returns 3D sources to their objects too.
  AudioManager::Stop(AudioEvents::EyeLaser, 0.0f);
  EXPECT_EQ(AudioManager::Instance->AvailableSourceCount(), pool);
  // With no object given, the play takes a source from the manager's own object. Had a 3D source
  // been put in the pool by mistake, a later 2D sound could come out of a game object.
  EXPECT_EQ(AudioManager::Play(AudioEvents::EyeLaser), AudioManager::Instance->GetGameObject().GetComponent<Engine::AudioSource>());
}

TEST_F(AudioManagerSources, DestroyingAHostStopsItsSoundsAtOnce) {
  Event("Explosion", 5.0f);
  CreateManager();
  Engine::GameObject& enemy = Host("Enemy", {0, 0, -1});
  AudioManager::Play(AudioEvents::Explosion, &enemy.GetTransform());
  // A 2D play of the same event, there to show that destroying the host removes just the sound
  // that was on it.
  AudioManager::Play(AudioEvents::Explosion);
  EXPECT_EQ(AudioManager::Instance->LiveCount("Explosion"), 2u);
  scene.Destroy(enemy);
  // The count is read after a frame has run, so the destruction has been carried out by then.
  StepFrames(1);
  EXPECT_EQ(AudioManager::Instance->LiveCount("Explosion"), 1u);
  Fresh();
  StepFrames(2);
  EXPECT_NEAR(Level(), LEVEL, 1e-4f);  // only the 2D one is left
}

TEST_F(AudioManagerSources, ThreeDimensionalPlaysRefuseMissingAndInactiveObjects) {
  Event("Explosion", 1.0f);
  CreateManager();
  Engine::GameObject& off = Host("Asleep", {0, 0, 0});
  off.SetActive(false);
  Capture log;
  // The cast selects the 3D overload; a null there is refused with a warning and does not fall
  // back to a 2D play.
  EXPECT_EQ(AudioManager::Play(AudioEvents::Explosion, static_cast<Engine::Transform*>(nullptr)), nullptr);
  EXPECT_TRUE(log.Contains("[AudioManager] Trying to start a 3D sound on a null transform"));
  EXPECT_EQ(AudioManager::Play(AudioEvents::Explosion, &off.GetTransform()), nullptr);
  EXPECT_TRUE(log.Contains("[AudioManager] A sound was requested on the inactive object 'Asleep': no sound will be played"));
  EXPECT_FALSE(AudioManager::IsPlaying(AudioEvents::Explosion));
}

TEST_F(AudioManagerSources, TableProblemsAreLoggedAndPlayNothing) {
  Event("Hit", 1.0f);
  Edit("Hit", [](AudioData& d) {
    // One clip entry that is null, unlike an empty list: this play is accepted and ends by itself,
    // while the empty list is refused.
    d.Clips = {nullptr};
  });
  table.Events().Set("Dash", AudioData(AudioTest::Clip(1.0f)));  // the deprecated single clip
  table.Events().Set("Heal", AudioData(nullptr, {}));
  CreateManager();
  // Starts after the manager is created, so the log holds just what the plays below write.
  Capture log;

  EXPECT_EQ(AudioManager::Play(AudioEvents::Alarm), nullptr);
  EXPECT_TRUE(log.Contains("[AudioEvents] Trying to get an unknown audio event with name Alarm"));
  // The lookup fails once and is reported once; a second lookup in the same play would double the
  // line.
  EXPECT_EQ(log.Count("Alarm"), 1u);

  EXPECT_EQ(AudioManager::Play(AudioEvents::None), nullptr);
  EXPECT_EQ(AudioManager::Play(AudioEvents::Heal), nullptr);  // no clips: silent refusal

  EXPECT_NE(AudioManager::Play(AudioEvents::Hit), nullptr);
  EXPECT_TRUE(log.Contains("[Sound] Null AudioClip reference in Hit clips: Element 0"));
  StepFrames(2);
  // A source without a clip has nothing to play, so it must be released like a finished sound, or
  // it would keep its place in the event's live count.
  EXPECT_FALSE(AudioManager::IsPlaying(AudioEvents::Hit));  // ended as a finished sound

  EXPECT_NE(AudioManager::Play(AudioEvents::Dash), nullptr);
  EXPECT_TRUE(log.Contains("[AudioManager] Use of the Clip field is deprecated. Consider using the Clips array instead"));
  StepFrames(2);
  EXPECT_NEAR(Level(), LEVEL, 1e-4f);
}

TEST_F(AudioManagerSources, SwitchingAudioOffStopsAndRefusesSounds) {
  Event("Shoot", 5.0f);
  Event("MainMenu", 5.0f, 1.0f, SoundType::Ambience);
  CreateManager();
  AudioManager::Play(AudioEvents::Shoot);
  AudioManager::Play(AudioEvents::MainMenu, true);

  AudioManager::SetAudioEnabled(false, SoundType::Ambience);
  EXPECT_FALSE(AudioManager::IsAudioEnable(SoundType::Ambience));
  EXPECT_EQ(AudioManager::Play(AudioEvents::MainMenu), nullptr);
  // Switching off fades the ambience out, so the level is read after the fade. The effect alone is
  // left, at 0.5.
  Step(0.3f);
  EXPECT_NEAR(Level(), LEVEL, 1e-4f);
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::Shoot));

  AudioManager::SetAudioEnabled(false);
  EXPECT_FALSE(AudioManager::IsAudioEnable());
  EXPECT_FALSE(AudioManager::IsPlaying(AudioEvents::Shoot));
  EXPECT_EQ(AudioManager::Play(AudioEvents::Shoot), nullptr);
  Step(0.3f);
  EXPECT_EQ(Level(), 0.0f);
  // Per-type switches wait while everything is off.
  AudioManager::SetAudioEnabled(true, SoundType::Ambience);
  // The type reads as disabled even right after being enabled, because the overall switch is still
  // off.
  EXPECT_FALSE(AudioManager::IsAudioEnable(SoundType::Ambience));

  AudioManager::SetAudioEnabled(true);
  EXPECT_NE(AudioManager::Play(AudioEvents::Shoot), nullptr);
  // Turning everything on brings back the effects but not the ambience: the request made while all
  // was off did not stick, so it has to be made again.
  EXPECT_EQ(AudioManager::Play(AudioEvents::MainMenu), nullptr);
}

TEST_F(AudioManagerSources, FlagsOfAnUnknownSoundTypeAreAnError) {
  CreateManager();
  const auto bad = static_cast<SoundType>(7);
  // The plus turns each lambda into a plain function pointer. Two lambdas have different types,
  // and the braced list needs a single one.
  for (auto read : {+[](SoundType t) { return AudioManager::IsAudioEnable(t); },
                    +[](SoundType t) { return AudioManager::IsAudioPause(t); }}) {
    try {
      read(bad);
      ADD_FAILURE() << "accepted sound type 7";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("soundType"), std::string::npos);
    }
  }
  // The enumeration has 47 entries, so 47 is the first number past the end.
  EXPECT_THROW(AudioManager::Play(static_cast<AudioEvents>(47)), std::out_of_range);
}

TEST_F(AudioManagerSources, ButtonsPlayAndStopByName) {
  Event("UI_Select", 5.0f);
  AudioManager& m = CreateManager();
  m.PlayEvent("UI_Select");
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::UI_Select));
  m.StopEvent("UI_Select");
  // Reads false at once, although the sound may still be fading; the silence is checked after the
  // wait.
  EXPECT_FALSE(AudioManager::IsPlaying(AudioEvents::UI_Select));
  Step(0.3f);
  EXPECT_EQ(Level(), 0.0f);
}

TEST_F(AudioManagerSources, TheMarkedEnumerationIsFound) {
  CreateManager();
  const auto type = AudioManager::FindAudioEnumType();
  ASSERT_TRUE(type.has_value());
  EXPECT_EQ(type->name, "AudioEvents");
  EXPECT_EQ(type->count, 47);
  EXPECT_EQ(AudioManager::IntToMainEnum(5), AudioEvents::BGM_Vanilla);
  EXPECT_EQ(Vorlaine::Shooter2D::ToString(AudioEvents::Alarm), "Alarm");
  EXPECT_EQ(Vorlaine::Shooter2D::AudioEventsFromName("Knight_Fall"), AudioEvents::Knight_Fall);
  // One letter in the wrong case finds nothing: names are matched exactly, and a miss gives an
  // empty result, not an error.
  EXPECT_EQ(Vorlaine::Shooter2D::AudioEventsFromName("Knight_fall"), std::nullopt);
}

TEST_F(AudioManagerSources, AButtonClickPlaysItsEvent) {
  Event("UI_Select", 1.0f);
  CreateManager();
  Engine::GameObject& o = scene.CreateObject("Play");
  auto& button = o.AddComponent<Engine::UI::Button>();
  o.AddComponent<Vorlaine::Shooter::PlayAudioOnClick>().m_AudioEvent = AudioEvents::UI_Select;
  // A frame runs before the click, so the new components have been through a scene update by the
  // time the button fires.
  StepFrames(1);
  button.OnClick.Raise();
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::UI_Select));
  StepFrames(2);
  EXPECT_NEAR(Level(), LEVEL, 1e-4f);
}

// The fields arrive with the component's creation, so the object need not be switched off while
// they are filled in, as CreateManager does. The main and ambience groups are left unset, and an
// effect still plays.
TEST_F(AudioManagerSources, TheManagerCanBeBuiltFromItsFields) {
  Event("Shoot", 1.0f);
  AudioManager::Fields f;
  f.audioEventFile = &table;
  f.initialSourceCount = 6;
  f.soundEffectAudioMixer = mixer->FindGroup("SoundEffect");
  scene.CreateObject("Managers").AddComponent<AudioManager>(f);
  EXPECT_EQ(AudioManager::Instance->AvailableSourceCount(), 6u);
  EXPECT_NE(AudioManager::Play(AudioEvents::Shoot), nullptr);
}
