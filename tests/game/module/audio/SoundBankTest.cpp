/*
 * Exercises the path from a JSON table of sound recipes to playable clips: SoundBank::Load fills
 * an AudioEventsData, whose entries are looked up by event name. One group checks the table the
 * game ships with, another feeds hand-written tables to Load and compares the log with the
 * expected messages. The cache tests load the same recipe several times and alter the entry on
 * disk in between. The cache directory is a setting on SoundBank itself, so a test sets it before
 * its first Load and clears it when done. The last tests render to a WAV file and mix rapid fire
 * through an audio manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <functional>

#include "AudioTestScene.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "game/module/audio/AudioEvents.h"
#include "game/module/audio/ClipCache.h"
#include "game/module/audio/SoundBank.h"
#include "support/TempFolder.h"

using Vorlaine::Module::Audio::AudioData;
using Vorlaine::Module::Audio::AudioEventsData;
using Vorlaine::Module::Audio::RenderEventToWav;
using Vorlaine::Module::Audio::SoundBank;
using Vorlaine::Module::Audio::SoundType;
using Vorlaine::Shooter2D::AudioEvents;

namespace {

// Decides which sound type the shipped table must give an event: Ambience for these names,
// SoundEffect for the rest.
bool IsMusic(std::string_view name) { return name == "MainMenu" || name.starts_with("BGM_"); }

// Largest absolute sample, so a negative swing counts like a positive one. A clip without samples
// gives 0.
float Peak(const Engine::AudioClip& c) {
  float p = 0;
  for (float s : c.Samples()) p = std::max(p, std::abs(s));
  return p;
}

// A template, so that it takes both a clip's samples and the captured mix of a device. The sum is
// a double because a long track adds up enough floats for rounding to blur a tiny offset; an empty
// range gives 0 rather than a division by zero.
template <class Samples>
double Mean(const Samples& samples) {
  double sum = 0;
  for (float s : samples) sum += s;
  return samples.empty() ? 0.0 : sum / double(samples.size());
}

// How long a clip is heard: up to its last sample within 30 dB of its peak.
float SoundingLength(const Engine::AudioClip& c) {
  const auto s = c.Samples();
  // Minus 30 dB is a factor of about 0.0316, so a clip peaking at 0.5 is heard as long as samples
  // reach about 0.0158.
  const float floor = Peak(c) * std::pow(10.0f, -30.0f / 20.0f);
  size_t last = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if (std::abs(s[i]) >= floor) last = i;
  // The index of the last audible sample plus one is a sample count: last = 4409 at 44100 Hz gives
  // 4410 samples, or 0.1 s. Each sample counts as one moment in time, which holds for a single
  // channel.
  return float(last + 1) / float(c.SampleRate());
}

// The temporary stream closes at the end of the statement, so the text is on disk before a
// following Load reads it. An existing file is replaced, but the folder must already be there.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// The errors these tests provoke are read from the capture, not printed.
struct Quiet {
  // Tied to scope so that an ASSERT leaving the test early still turns printing back on. The
  // destructor sets false instead of an earlier value, so an inner Quiet would end the outer one
  // too.
  Quiet() { Engine::Log::SetQuiet(true); }
  ~Quiet() { Engine::Log::SetQuiet(false); }
};

}  // namespace

// Loads the shipped table once for the whole suite. The tests share it through static members and
// merely read it, so they can run in any order.
class ShippedSoundBank : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Quiet quiet;
    Engine::Log::Capture capture;
    s_Table = new AudioEventsData;
    s_Loaded = SoundBank::Load(SoundBank::DefaultFile(), *s_Table);
    // Counts the tagged log lines other than the closing summary: a load that logs just its "sound
    // events ready" line gives 1 - 1 = 0, and one complaint more gives 1. The capture has to be
    // open before Load for this to work.
    s_Problems = capture.Count("[Sound]") - capture.Count("sound events ready");
  }
  static void TearDownTestSuite() { delete s_Table; }
  static inline AudioEventsData* s_Table = nullptr;
  static inline bool s_Loaded = false;
  static inline size_t s_Problems = 0;
};

TEST_F(ShippedSoundBank, EveryEventTheGameCanPlayHasASound) {
  ASSERT_TRUE(s_Loaded) << SoundBank::DefaultFile();
  EXPECT_EQ(s_Problems, 0u);
  // Starts at 1 because value 0 stands for no event; the last check of the test makes sure that
  // "None" has no entry.
  for (int i = 1; i < Vorlaine::Shooter2D::AUDIO_EVENTS_COUNT; ++i) {
    const std::string_view name = Vorlaine::Shooter2D::ToString(static_cast<AudioEvents>(i));
    const AudioData* d = s_Table->Find(name);
    ASSERT_NE(d, nullptr) << name;
    ASSERT_FALSE(d->Clips.empty()) << name;
    // The sounds are expected in the Clips list, so the single Clip field has to stay empty.
    EXPECT_FALSE(d->Clip) << name;
    for (const auto& clip : d->Clips) {
      // The lower bound catches a recipe that yields near silence, the upper one a clip beyond
      // full scale. A peak of exactly 1 is still allowed.
      EXPECT_GT(Peak(*clip), 0.1f) << name;
      EXPECT_LE(Peak(*clip), 1.0f) << name;
    }
    EXPECT_GT(d->Volume, 0.0f) << name;
    EXPECT_EQ(d->SoundType, IsMusic(name) ? SoundType::Ambience : SoundType::SoundEffect) << name;
  }
  EXPECT_EQ(s_Table->Find("None"), nullptr);
}

TEST_F(ShippedSoundBank, MusicTracksLoopForHalfAMinuteWithoutASeam) {
  for (const char* name : {"MainMenu", "BGM_Vanilla", "BGM_Drifter", "BGM_Mole", "BGM_WarMachine", "BGM_Shinobi", "BGM_Legend"}) {
    const AudioData* d = s_Table->Find(name);
    ASSERT_NE(d, nullptr) << name;
    ASSERT_EQ(d->Clips.size(), 1u);
    const auto s = d->Clips[0]->Samples();
    EXPECT_GE(d->Clips[0]->Length(), 30.0f) << name;
    EXPECT_EQ(d->MaxSoundCount, 0) << name << ": a looping re-play must not be refused";
    // The jump from the last sample to the first is no larger than the ones inside the track.
    float largest = 0;
    // The track sets its own limit: if its steepest step between neighbours is 0.2, a wrap from
    // last to first sample of 0.15 passes and one of 0.25 fails. Starting at 1 keeps s[i - 1] in
    // range.
    for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largest) << name;
  }
}

// Covers every clip of every event, variants and music included. A clip peaking at 0.5 may average
// at most just under 0.0005 away from zero. The comparison is strict, so a wholly silent clip
// fails as well.
TEST_F(ShippedSoundBank, NoClipIsOffsetFromZero) {
  // An offset 60 dB under the clip's peak; the first synthesis had 3 to 10 % of it.
  for (const auto& [name, data] : s_Table->Events().AsDictionary())
    for (const auto& clip : data.Clips)
      EXPECT_LT(std::abs(Mean(clip->Samples())), 1e-3 * Peak(*clip)) << clip->Name();
}

TEST_F(ShippedSoundBank, RapidFireSoundsAreShortAndDistinct) {
  // Measures the first variant of an event. Find gives null for a name without an entry, so the
  // names used here must be in the table.
  const auto length = [&](const char* name) { return SoundingLength(*s_Table->Find(name)->Clips[0]); };
  EXPECT_LT(length("Shoot"), 0.1f);
  EXPECT_LT(length("Hit"), 0.1f);
  EXPECT_GT(length("Explosion"), 0.3f);
  for (const char* name : {"Shoot", "Hit", "Explosion", "Bullet_Destroyer"}) {
    const AudioData* d = s_Table->Find(name);
    EXPECT_GE(d->Clips.size(), 2u) << name << ": variants keep a fast stream from sounding mechanical";
    // A limit above 0 caps how many copies sound together, in contrast to the music tracks, which
    // have 0 so that they are not refused.
    EXPECT_GT(d->MaxSoundCount, 0) << name;
    const auto s = d->Clips[0]->Samples();
    // Playback drops to silence after the last sample, so a clip that stops well away from zero
    // would end with an audible jump.
    EXPECT_LT(std::abs(s.back()), 0.01f) << name << " ends on a click";
  }
}

// Fourteen entries each provoke a different complaint, and the valid UI_Move comes last, which
// shows that the loader carries on after each failure. Load still returns true, since a bad entry
// costs its own event and not the table.
TEST(SoundBankTest, AMalformedEntryIsNamedAndTheRestLoads) {
  Quiet quiet;
  const TempFolder temp("sound-bank");
  const std::filesystem::path& dir = temp.Path();
  // Some values look valid once converted carelessly: 4294967297 is 2^32 + 1 and would wrap to 1
  // in 32 bits, inside 1..16, while 2.5 would truncate to a usable 2. "Shot" is one letter short
  // of a real event name. Music names are resolved against the folder of sounds.json, as the
  // expected paths show.
  Write(dir / "sounds.json", R"({ "events": {
    "Shoot": { "Volume": 0.5, "Synth": { "layers": [ { "wave": "sqare" } ] } },
    "Hit": { "Volume": 2, "Synth": { "layers": [ {} ] } },
    "Dash": { "Volume": 0.5, "Synth": { "layers": [ {} ] }, "Loudness": 1 },
    "Heal": { "Volume": 0.5 },
    "Shot": { "Synth": { "layers": [ {} ] } },
    "Kamikaze": { "MaxSoundCount": 2.5, "Synth": { "layers": [ {} ] } },
    "Alarm": { "Synth": { "layers": [ {} ], "variants": 4294967297 } },
    "Roar": { "Music": "../../etc/passwd" },
    "MainMenu": { "SoundType": "Music", "Music": "menu.json" },
    "BGM_Mole": { "SoundType": "Ambience", "Music": "missing.json" },
    "BGM_Legend": { "SoundType": "Ambience", "Music": "bad.json" },
    "BGM_Drifter": { "SoundType": "Ambience", "Music": "music" },
    "BGM_Vanilla": { "SoundType": "Ambience", "Music": "overflow.json" },
    "BGM_Shinobi": { "SoundType": "Ambience", "Music": "endless.json" },
    "UI_Move": { "Volume": 0.25, "MaxSoundCount": 2, "Synth": { "layers": [ { "env": { "decay": 0.05 } } ] } }
  } })");
  // Patterns and sequence are empty too, yet the expected message speaks of the instruments, the
  // first of the three to be checked.
  Write(dir / "bad.json", R"({ "tempo": 120, "instruments": {}, "patterns": {}, "sequence": [] })");
  std::filesystem::create_directories(dir / "music");
  // 1e400 is beyond the largest double, about 1.8e308. The number starts at column 12, counting
  // from 1. Here it costs a single event because it sits in a song file; in sounds.json itself it
  // would refuse the whole table.
  Write(dir / "overflow.json", R"({ "tempo": 1e400 })");
  // In range one by one; together 64 sections of 4096 steps played 64 times at 40 bpm.
  std::string sections;
  // 64 sections x 4096 steps x 64 repeats make 16777216 steps. With one step per beat at 40 bpm a
  // step lasts 1.5 s, which gives the 25165824 s of the expected message. The comma goes before
  // every section but the first.
  for (int i = 0; i < 64; ++i) sections += std::string(i ? "," : "") + R"({ "patterns": ["p"], "steps": 4096, "repeat": 64 })";
  Write(dir / "endless.json", R"({ "tempo": 40, "stepsPerBeat": 1,
    "instruments": { "i": { "layers": [ {} ] } }, "patterns": { "p": { "instrument": "i", "notes": "C4" } },
    "sequence": [ )" + sections + " ] }");
  const std::string file = (dir / "sounds.json").string();
  Engine::Log::Capture log;
  AudioEventsData table;
  ASSERT_TRUE(SoundBank::Load(dir / "sounds.json", table));
  // Faults in the table are reported under the path of sounds.json with the dotted path of the
  // field; faults in a song are reported under the song file's own path.
  const std::string expected[] = {
      file + ": events.Shoot.Synth.layers[0].wave: unknown wave \"sqare\" (sine, square, saw, triangle or noise); event left out",
      file + ": events.Hit.Volume: 2 is outside 0..1; event left out",
      file + ": events.Dash.Loudness: unknown field; event left out",
      file + ": events.Heal: needs either \"Synth\" or \"Music\"; event left out",
      file + ": events.Shot: not an AudioEvents name; event left out",
      file + ": events.Kamikaze.MaxSoundCount: expected a whole number, got 2.5; event left out",
      file + ": events.Alarm.Synth.variants: 4294967297 is outside 1..16; event left out",
      file + ": events.Roar.Music: must name a file under the assets folder; event left out",
      file + ": events.MainMenu.SoundType: \"Music\" is neither SoundEffect nor Ambience; event left out",
      (dir / "missing.json").string() + ": no such file; event left out",
      (dir / "bad.json").string() + ": instruments: expected 1 to 32 instruments; event left out",
      (dir / "music").string() + ": is a folder, not a file; event left out",
      (dir / "overflow.json").string() + ": line 1, column 12: the number 1e400 is too large; event left out",
      (dir / "endless.json").string() + ": sequence: the song lasts 25165824 s, more than 180 s; event left out",
  };
  // EXPECT rather than ASSERT, so one run lists every missing message. Their order in the log is
  // not checked.
  for (const std::string& line : expected) EXPECT_TRUE(log.Contains("[Sound] " + line)) << line;
  // With a single entry left, none of the faulty events can have been stored half filled.
  ASSERT_EQ(table.Events().Count(), 1u);
  const AudioData* move = table.Find("UI_Move");
  ASSERT_NE(move, nullptr);
  EXPECT_FLOAT_EQ(move->Volume, 0.25f);
  EXPECT_EQ(move->MaxSoundCount, 2);
}

// The counterpart of the test above: these faults concern the file as a whole, so Load returns
// false and the table stays empty.
TEST(SoundBankTest, AnUnreadableFileLeavesAnEmptyTable) {
  Quiet quiet;
  const TempFolder temp("sound-broken");
  const std::filesystem::path& dir = temp.Path();
  const std::string file = (dir / "sounds.json").string();
  struct Case {
    const char* text;
    std::string message;
  };
  // Columns count from 1, and the first text has 14 characters, so its error lies at column 15,
  // just past the end. An event given twice refuses the whole file instead of letting one of the
  // two win.
  const Case cases[] = {
      {"{ \"events\": { ", file + ": line 1, column 15: syntax error while parsing object key"},
      {"[1, 2]", file + ": expected an object, got a list of 2 items"},
      {"{ \"events\": {}, \"event\": {} }", file + ": event: unknown field"},
      {"{ \"events\": { \"Hit\": { \"Volume\": 1e400 } } }", file + ": line 1, column 34: the number 1e400 is too large"},
      {"{ \"events\": { \"Hit\": {}, \"Hit\": {} } }", file + ": events.Hit: given twice"},
  };
  for (const Case& c : cases) {
    // Each round overwrites the same file, so the path in the messages stays the same while the
    // table and the capture start afresh.
    Write(dir / "sounds.json", c.text);
    Engine::Log::Capture log;
    AudioEventsData table;
    EXPECT_FALSE(SoundBank::Load(dir / "sounds.json", table));
    EXPECT_TRUE(log.Contains("[Sound] " + c.message)) << c.text << "\n" << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_EQ(table.Events().Count(), 0u);
  }
  std::filesystem::create_directories(dir / "folder.json");
  for (const char* name : {"nothing.json", "folder.json"}) {
    Engine::Log::Capture log;
    AudioEventsData table;
    EXPECT_FALSE(SoundBank::Load(dir / name, table));
    // The reason after the colon differs between a missing file and a folder, so just the path and
    // the common ending are compared.
    EXPECT_TRUE(log.Contains((dir / name).string() + ": ")) << name;
    EXPECT_TRUE(log.Contains("; the game runs without sounds")) << name;
  }
}

TEST(SoundBankTest, TheCacheGivesBackTheSameClipsUntilTheRecipeChanges) {
  Quiet quiet;
  const TempFolder temp("sound-cache");
  const std::filesystem::path& dir = temp.Path();
  // Only the frequency differs between two recipes. Envelope, variant count and variant pitch stay
  // the same, so a change in the result comes from that one number.
  const auto write = [&](int freq) {
    Write(dir / "sounds.json", R"({ "events": { "Hit": { "Synth": { "layers": [ { "freq": )" + std::to_string(freq) +
                                   R"(, "env": { "decay": 0.2 } } ], "variants": 2, "variantPitch": 1 } } } })");
  };
  SoundBank::SetCacheDirectory(dir / "cache");
  write(440);
  AudioEventsData fresh, cached, changed;
  SoundBank::Load(dir / "sounds.json", fresh);
  ASSERT_TRUE(std::filesystem::exists(dir / "cache" / "Hit.clips"));
  SoundBank::Load(dir / "sounds.json", cached);
  write(660);
  // The entry on disk still holds the 440 Hz clips at this point, so this load has to notice that
  // the recipe no longer matches it.
  SoundBank::Load(dir / "sounds.json", changed);
  SoundBank::SetCacheDirectory({});

  const auto& a = fresh.Find("Hit")->Clips;
  const auto& b = cached.Find("Hit")->Clips;
  ASSERT_EQ(b.size(), 2u);
  for (size_t c = 0; c < 2; ++c) {
    ASSERT_EQ(a[c]->SampleCount(), b[c]->SampleCount());
    EXPECT_EQ(a[c]->Name(), b[c]->Name());
    // Different objects prove that the second load built its own clips, so the equal samples below
    // are not one clip compared with itself.
    EXPECT_NE(a[c].get(), b[c].get());
    // The tolerance is one step of 16-bit audio, the rounding that cached samples may show.
    // Looking at every 97th sample is enough to notice a wrong clip.
    for (size_t i = 0; i < a[c]->SampleCount(); i += 97) EXPECT_NEAR(a[c]->Samples()[i], b[c]->Samples()[i], 1.0f / 32767.0f);
  }
  // 660 Hz is a different sound: not the cached 440 Hz one.
  const auto& x = changed.Find("Hit")->Clips[0]->Samples();
  float difference = 0;
  // Indexes a[0] by the length of x, which relies on a[0] being at least as long; both recipes
  // have the same decay. A wrongly reused clip would differ by about 1/32767 at most, far below
  // the 0.1 asked for.
  for (size_t i = 0; i < x.size(); ++i) difference = std::max(difference, std::abs(x[i] - a[0]->Samples()[i]));
  EXPECT_GT(difference, 0.1f);
}

TEST(SoundBankTest, ASongIsMadeWhenFirstPlayedAndReadBackFromTheCacheAfterwards) {
  Quiet quiet;
  const TempFolder temp("sound-songs");
  const std::filesystem::path& dir = temp.Path();
  SoundBank::SetCacheDirectory(dir / "cache");
  const std::string_view songs[] = {"MainMenu", "BGM_Vanilla"};
  AudioEventsData first;
  ASSERT_TRUE(SoundBank::Load(SoundBank::DefaultFile(), first, songs));
  const Engine::AudioClipPtr menu = first.Find("MainMenu")->Clips.at(0);
  const Engine::AudioClipPtr vanilla = first.Find("BGM_Vanilla")->Clips.at(0);
  // Loading the table leaves both songs without samples in memory; the work is put off until one
  // is played.
  EXPECT_FALSE(menu->InMemory());
  EXPECT_FALSE(vanilla->InMemory());
  {
    // A loopback device renders into a buffer, so no sound hardware is needed. The voice is
    // declared after the device and so goes first at the end of the block; both are gone before
    // the cache is examined.
    auto device = Engine::AudioDevice::OpenLoopback(48000, 1);
    ASSERT_NE(device, nullptr);
    Engine::AudioVoice voice;
    voice.SetClip(vanilla);
    voice.Play();
    // 4800 samples at 48000 Hz in one channel are the first 0.1 s of the song.
    std::vector<float> out(4800);
    device->Render(out);
    float heard = 0;
    for (float v : out) heard = std::max(heard, std::abs(v));
    EXPECT_GT(heard, 0.01f) << "the song plays";
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "cache" / "BGM_Vanilla.clips")) << "the song was made";
  EXPECT_FALSE(std::filesystem::exists(dir / "cache" / "MainMenu.clips")) << "a song nobody played is not";
  EXPECT_FALSE(vanilla->InMemory()) << "OpenAL holds the song's samples: they are not kept twice";
  EXPECT_FALSE(menu->InMemory());
  EXPECT_GT(vanilla->Length(), 20.0f);
  // A later start reads the song back when it is played: the very same samples.
  AudioEventsData second;
  ASSERT_TRUE(SoundBank::Load(SoundBank::DefaultFile(), second, songs));
  const Engine::AudioClipPtr again = second.Find("BGM_Vanilla")->Clips.at(0);
  // Must come before Pcm(), which brings the samples into memory, as the check after the
  // comparison shows. The comparison is exact, with no rounding allowed between the made song and
  // the one read back.
  EXPECT_FALSE(again->InMemory());
  EXPECT_TRUE(std::ranges::equal(again->Pcm(), vanilla->Pcm()));
  EXPECT_TRUE(again->InMemory());
  SoundBank::SetCacheDirectory({});
}

TEST(SoundBankTest, ClipsCachedBeforeTheOffsetWasRemovedAreMadeAgain) {
  Quiet quiet;
  const TempFolder temp("sound-stale-cache");
  const std::filesystem::path& dir = temp.Path();
  // A pulse of duty 0.25 sits at -0.5 on average until the offset is taken out.
  Write(dir / "sounds.json", R"({ "events": { "Hit": { "Synth": { "layers": [
      { "wave": "square", "duty": 0.25, "env": { "decay": 0.2 } } ] } } } })");
  SoundBank::SetCacheDirectory(dir / "cache");
  AudioEventsData first;
  SoundBank::Load(dir / "sounds.json", first);
  // Marked as written by the synthesis that kept the offset: the version after "VCLP".
  const auto file = dir / "cache" / "Hit.clips";
  // Opening for both reading and writing keeps the existing bytes; an output stream alone would
  // empty the file.
  std::fstream patch(file, std::ios::in | std::ios::out | std::ios::binary);
  const uint32_t offsetKeepingVersion = 1;
  // Skips the four letters "VCLP", so the next four bytes written replace the version and nothing
  // else.
  patch.seekp(4);
  patch.write(reinterpret_cast<const char*>(&offsetKeepingVersion), sizeof offsetKeepingVersion);
  patch.close();
  // The entry stays whole otherwise: its checksum is made again over the patched bytes.
  std::string bytes = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }();
  // The last 8 bytes hold the checksum of all bytes before them. With it renewed, the version is
  // the one thing left that can get the entry refused.
  const uint64_t sum = Vorlaine::Module::Audio::Fnv1a(std::string_view(bytes).substr(0, bytes.size() - 8));
  std::memcpy(bytes.data() + bytes.size() - 8, &sum, 8);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

  Engine::Log::Capture log;
  AudioEventsData again;
  SoundBank::Load(dir / "sounds.json", again);
  SoundBank::SetCacheDirectory({});
  // This line tells a refusal from a read: the patched entry still contains centred samples, so
  // the mean below would come out small either way.
  EXPECT_TRUE(log.Contains("(0 read from the cache)"));
  const Engine::AudioClip& clip = *again.Find("Hit")->Clips[0];
  EXPECT_LT(std::abs(Mean(clip.Samples())), 1e-3 * Peak(clip));
}

// The cache only ever holds copies: whatever is wrong with an entry, the clips are made
// again from the recipe, the entry is rewritten and the next start reads it back.
TEST(SoundBankTest, ADamagedCacheEntryIsMadeAgain) {
  Quiet quiet;
  const TempFolder temp("sound-damage");
  const std::filesystem::path& dir = temp.Path();
  Write(dir / "sounds.json", R"({ "events": { "Hit": { "Synth": { "layers": [ { "freq": 300, "env": { "decay": 0.2 } } ] } } } })");
  const auto cache = dir / "cache";
  const auto entry = cache / "Hit.clips";
  SoundBank::SetCacheDirectory(cache);
  AudioEventsData fresh;
  SoundBank::Load(dir / "sounds.json", fresh);
  const std::string good = [&] {
    std::ifstream in(entry, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }();
  // Guards the byte offsets and the halving below, which need an entry of real size.
  ASSERT_GT(good.size(), 100u);
  // The sample rate sits after the header (magic, version, key, count) and the clip's name;
  // the forged entry carries a checksum that matches its bytes.
  std::string slowRate = good;
  const uint32_t rate = 22050;
  // 20 header bytes, 4 more ahead of the name and the 3 letters of "Hit" put the rate at byte 27.
  // An event name of another length would move it.
  std::memcpy(slowRate.data() + 20 + 4 + 3, &rate, 4);
  const uint64_t sum = Vorlaine::Module::Audio::Fnv1a(std::string_view(slowRate).substr(0, slowRate.size() - 8));
  std::memcpy(slowRate.data() + slowRate.size() - 8, &sum, 8);

  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* why;
  };
  // The damage is stored as functions and done inside the loop, after the old entry is removed. An
  // empty file has no room for a checksum and is "cut short", while half an entry still has
  // trailing bytes to compare and fails there. The folder is given content, so a plain remove
  // would not clear it for the rewrite.
  const Case cases[] = {
      {"a folder", [&] { std::filesystem::create_directories(entry / "inside"); }, "is not a file"},
      {"empty", [&] { Write(entry, ""); }, "is cut short"},
      {"cut short", [&] { Write(entry, good.substr(0, good.size() / 2)); }, "fails its checksum"},
      {"one byte changed", [&] { std::string b = good; b[b.size() / 2] ^= 0x10; Write(entry, b); }, "fails its checksum"},
      {"bytes added", [&] { Write(entry, good + "xx"); }, "fails its checksum"},
      {"another sample rate", [&] { Write(entry, slowRate); }, "clip 0 is not at 44100 Hz"},
      {"too large to be a clip",
       [&] {
         Write(entry, good);
         // 40 << 20 is 41943040 bytes, above the limit of 33554432. The message names the size and
         // not the checksum, so the size is checked first.
         std::filesystem::resize_file(entry, 40u << 20);
       },
       "is larger than 33554432 bytes"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(entry);
    c.damage();
    Engine::Log::Capture log;
    AudioEventsData table;
    ASSERT_TRUE(SoundBank::Load(dir / "sounds.json", table)) << c.what;
    EXPECT_TRUE(log.Contains("[Sound] cache entry " + entry.string() + " " + c.why + "; made again")) << c.what;
    const AudioData* hit = table.Find("Hit");
    ASSERT_NE(hit, nullptr) << c.what;
    ASSERT_EQ(hit->Clips[0]->SampleCount(), fresh.Find("Hit")->Clips[0]->SampleCount()) << c.what;
    for (size_t i = 0; i < hit->Clips[0]->SampleCount(); i += 37)
      ASSERT_NEAR(hit->Clips[0]->Samples()[i], fresh.Find("Hit")->Clips[0]->Samples()[i], 1.0f / 32767.0f) << c.what;
    Engine::Log::Capture again;
    AudioEventsData reread;
    SoundBank::Load(dir / "sounds.json", reread);
    // Proves the repair reached the disk: the load above had to make the clip, and this one finds
    // a valid entry again.
    EXPECT_TRUE(again.Contains("(1 read from the cache)")) << c.what << ": the entry was not rewritten";
  }
  SoundBank::SetCacheDirectory({});
}

TEST(SoundBankTest, AnEventRendersToAWaveFile) {
  Quiet quiet;
  const TempFolder temp("sound-wav");
  const std::filesystem::path& dir = temp.Path();
  const auto file = (dir / "shoot.wav").string();
  ASSERT_EQ(RenderEventToWav("Shoot", file), 0);
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 44 bytes is the size of a plain PCM WAV header, so anything beyond it is sound.
  ASSERT_GT(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  uint32_t dataBytes = 0;
  // In that header the length of the data chunk stands at byte 40, right before the samples. It
  // has to match what really follows the header.
  std::memcpy(&dataBytes, bytes.data() + 40, 4);
  EXPECT_EQ(dataBytes, bytes.size() - 44);
  // 2 x 44100 / 50 is 1764 bytes, or 882 samples of 16 bits: 0.02 s.
  EXPECT_GT(dataBytes, 2u * 44100u / 50u);  // a few hundredths of a second of sound

  // An unknown event name and a target whose folders do not exist both give 1, where success gives
  // 0.
  EXPECT_EQ(RenderEventToWav("Shot", file), 1);
  EXPECT_EQ(RenderEventToWav("Shoot", (dir / "no" / "such" / "dir.wav").string()), 1);
}

// Adds nothing to the audio scene but a suite name of its own. Table, device, manager and frame
// stepping come from the base, as does the Peak() without argument that measures the mix.
class HeavyFire : public AudioScene {};

TEST_F(HeavyFire, TheFastestFireWithHitsAndExplosionsNeverClips) {
  Quiet quiet;
  const std::string_view names[] = {"Shoot", "Hit", "Explosion"};
  ASSERT_TRUE(SoundBank::Load(SoundBank::DefaultFile(), table, names));
  CreateManager(16);
  // 15 shots a second (the fastest gun fires 14) for three seconds, every shot a hit, an
  // explosion every half second.
  for (int frame = 0; frame < 180; ++frame) {
    // At 60 frames a second every fourth frame makes 15 shots a second, 45 in all, and every
    // thirtieth frame makes 6 explosions.
    if (frame % 4 == 0) {
      AudioManager::Play(AudioEvents::Shoot);
      AudioManager::Play(AudioEvents::Hit);
    }
    if (frame % 30 == 0) AudioManager::Play(AudioEvents::Explosion);
    StepFrames(1);
    // Checked after every frame, since a limit exceeded for a moment would not show at the end.
    EXPECT_LE(AudioManager::Instance->LiveCount("Shoot"), size_t(table.Find("Shoot")->MaxSoundCount));
  }
  // Without this lower bound a silent mix would pass the clipping check.
  EXPECT_GT(Peak(), 0.1f);
  EXPECT_LT(Peak(), 1.0f);
}

TEST_F(HeavyFire, SoundsRepeatedFastMixToNoOffset) {
  // The fastest gun fires 14 times a second; the counting tick repeats as fast. Each plays
  // for two seconds at 15 a second, and the mix is heard to its end.
  for (const AudioEvents event : {AudioEvents::Shoot, AudioEvents::CountingText}) {
    const std::string_view name = Vorlaine::Shooter2D::ToString(event);
    // Empties the table left by the previous event, so the load that follows starts from nothing.
    // The manager, in contrast, is created once and kept for both events.
    table.Events().Clear();
    const std::string_view names[] = {name};
    ASSERT_TRUE(SoundBank::Load(SoundBank::DefaultFile(), table, names)) << name;
    if (!AudioManager::Instance) CreateManager(16);
    Fresh();
    for (int frame = 0; frame < 150; ++frame) {
      // 30 plays in the first 120 frames; the remaining 30 frames give the last ones half a second
      // to fade.
      if (frame < 120 && frame % 4 == 0) AudioManager::Play(event);
      StepFrames(1);
    }
    const auto& mix = device->Captured();
    EXPECT_GT(Peak(), 0.05f) << name;
    // The first synthesis left the shots' stream 10 % of its peak off zero.
    EXPECT_LT(std::abs(Mean(mix)), 1e-3 * Peak()) << name;
  }
}
