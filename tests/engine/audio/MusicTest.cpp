/*
 * Turns small JSON songs into samples and checks what is heard, how long it lasts and which songs
 * are refused. Apart from the note-name test, the cases start from BaseSong, change a few fields
 * and hand the result to ParseSong, which throws SynthError on a bad song. Accepted songs go on to
 * RenderSong, whose samples are measured for pitch by zero crossings and for sound or silence by
 * summed squares. The refusal tests stop at ParseSong and compare the full message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/Music.h"

using namespace Engine::Synth;
using nlohmann::json;

namespace {

// At 120 bpm and 4 steps a beat a step lasts 60 / 120 / 4 = 0.125 s, so 16 steps make 2 s; bars
// and spaces are not steps. The lead sounds until about 0.51 s and the kick for 0.2 s from 0 s and
// from 0.5 s. The time windows in the tests depend on these numbers. The text is parsed anew on
// each call, so a test can edit its copy freely.
json BaseSong() {
  return json::parse(R"({
    "tempo": 120, "stepsPerBeat": 4, "normalize": 0,
    "instruments": {
      "lead": { "layers": [ { "wave": "sine", "env": { "attack": 0.001, "decay": 0.001, "sustain": 1, "release": 0.01 } } ] },
      "kick": { "drum": true, "layers": [ { "freq": 100, "env": { "attack": 0.001, "decay": 0.2 } } ] }
    },
    "patterns": {
      "a": { "instrument": "lead", "notes": "A4 - - - | . . . . | . . . . | . . . ." },
      "k": { "instrument": "kick", "hits": "x... o... .... ...." }
    },
    "sequence": [ { "patterns": ["a", "k"] } ]
  })");
}

// Counts upward zero crossings, one per period of a plain tone, and divides by the window's
// length. The window must not be empty and must end within s. Over 0.2 s one crossing more or less
// shifts the result by 5 Hz, which the tolerances allow for.
float FrequencyBetween(const std::vector<float>& s, float from, float to) {
  const size_t a = size_t(from * SAMPLE_RATE), b = size_t(to * SAMPLE_RATE);
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i)
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++crossings;
  return float(crossings) / (float(b - a) / SAMPLE_RATE);
}

// A plain sum of squares, not a mean, so it grows with the length of the window. Near zero means
// silence; samples past the end of s add nothing.
float Energy(const std::vector<float>& s, float from, float to) {
  double e = 0;
  for (size_t i = size_t(from * SAMPLE_RATE); i < size_t(to * SAMPLE_RATE) && i < s.size(); ++i) e += s[i] * s[i];
  return float(e);
}

}  // namespace

TEST(MusicTest, NoteNamesMapToMidiNumbers) {
  struct Case { const char* name; int midi; };
  // The number is 12 * (octave + 1) plus the semitone, so C4 is 60 and G9 is 120 + 7 = 127, the
  // top of the range. Cb-1 would fall one below 0, and -1 is also the answer for text that is no
  // note.
  for (Case c : {Case{"C4", 60}, Case{"A4", 69}, Case{"C#4", 61}, Case{"Db4", 61}, Case{"B3", 59}, Case{"C-1", 0},
                 Case{"G9", 127}, Case{"H4", -1}, Case{"C", -1}, Case{"C44", -1}, Case{"Cb-1", -1}}) {
    EXPECT_EQ(NoteNumber(c.name), c.midi) << c.name;
  }
  EXPECT_FLOAT_EQ(NoteFrequency(69), 440.0f);
  // Twelve semitones below A4 is one octave, half of 440 Hz.
  EXPECT_NEAR(NoteFrequency(57), 220.0f, 1e-3f);
}

TEST(MusicTest, NotesSoundAtTheirPitchForTheirLength) {
  const Song song = ParseSong(BaseSong());
  EXPECT_EQ(song.TotalSteps(), 16);
  EXPECT_FLOAT_EQ(song.Length(), 2.0f);
  const auto s = RenderSong(song);
  // The clip is exactly as long as the steps; releases add no samples at the end.
  EXPECT_EQ(s.size(), size_t(2 * SAMPLE_RATE));
  // A4 held for four sixteenths (0.5 s at 120 bpm).
  EXPECT_NEAR(FrequencyBetween(s, 0.25f, 0.45f), 440.0f, 8.0f);
  // By 1 s both the lead and the second kick, which ends near 0.7 s, have died away.
  EXPECT_LT(Energy(s, 1.0f, 2.0f), 1e-6f);
}

TEST(MusicTest, SectionsTransposeRepeatAndLoopShorterPatterns) {
  json j = BaseSong();
  // In seconds the sections start at 0, 4 and 6: two passes of 2 s, one transposed pass, then 32
  // steps. The second kick pass therefore starts at 8 s.
  j["sequence"] = json::parse(R"([ { "patterns": ["a"], "repeat": 2 },
                                   { "patterns": ["a"], "transpose": 12 },
                                   { "patterns": ["k"], "steps": 32 } ])");
  const Song song = ParseSong(j);
  EXPECT_EQ(song.TotalSteps(), 16 * 2 + 16 + 32);
  const auto s = RenderSong(song);
  EXPECT_NEAR(FrequencyBetween(s, 2.25f, 2.45f), 440.0f, 8.0f);
  // Twelve semitones up doubles 440 Hz to 880 Hz.
  EXPECT_NEAR(FrequencyBetween(s, 4.25f, 4.45f), 880.0f, 12.0f);
  // The 16-step kick pattern plays twice in its 32-step section.
  EXPECT_GT(Energy(s, 6.0f, 6.1f), 1.0f);
  EXPECT_GT(Energy(s, 8.0f, 8.1f), 1.0f);
}

TEST(MusicTest, TailsPastTheEndWrapToTheStart) {
  json j = BaseSong();
  // The note takes the last step, 1.875 to 2 s, and its 0.3 s release runs on to 2.3 s, which is
  // heard from 0 to 0.3 s.
  j["patterns"]["a"]["notes"] = ". . . . | . . . . | . . . . | . . . A4";
  j["instruments"]["lead"]["layers"][0]["env"]["release"] = 0.3;
  // The kick is left out because it would sound at 0 s and hide whether the tail arrived there.
  j["sequence"] = json::parse(R"([ { "patterns": ["a"] } ])");
  const auto s = RenderSong(ParseSong(j));
  EXPECT_GT(Energy(s, 0.0f, 0.1f), 1.0f);
  EXPECT_LT(Energy(s, 0.5f, 1.8f), 1e-6f);
}

TEST(MusicTest, ALopsidedLoopHasNoOffsetEvenAcrossItsSeam) {
  // A pulse of duty 0.25 held through the whole loop sits at -0.5 on average.
  json j = BaseSong();
  j["instruments"]["lead"]["layers"][0]["wave"] = "square";
  j["instruments"]["lead"]["layers"][0]["duty"] = 0.25;
  // Held over all 16 steps, the note sounds on both sides of the seam.
  j["patterns"]["a"]["notes"] = "A4 - - - | - - - - | - - - - | - - - -";
  j["normalize"] = 0.9;
  j["sequence"] = json::parse(R"([ { "patterns": ["a"] } ])");
  const auto s = RenderSong(ParseSong(j));
  // Keeps the sign of the samples, so a constant offset shows here while a balanced wave cancels
  // out.
  const auto mean = [&](float from, float to) {
    double sum = 0;
    for (size_t i = size_t(from * SAMPLE_RATE); i < size_t(to * SAMPLE_RATE); ++i) sum += s[i];
    return sum / double(size_t(to * SAMPLE_RATE) - size_t(from * SAMPLE_RATE));
  };
  EXPECT_LT(std::abs(mean(0.0f, 2.0f)), 1e-3);
  // The loop plays on from its end into its start: neither side of the seam is offset (22
  // periods of 440 Hz leave at most a hundredth of the swing over).
  EXPECT_LT(std::abs(mean(0.0f, 0.05f)), 0.01);
  EXPECT_LT(std::abs(mean(1.95f, 2.0f)), 0.01);
}

TEST(MusicTest, EchoRepeatsANoteLater) {
  json j = BaseSong();
  j["sequence"] = json::parse(R"([ { "patterns": ["k"] } ])");
  const auto dry = RenderSong(ParseSong(j));
  // Six steps of 0.125 s delay the echo by 0.75 s.
  j["echo"] = {{"steps", 6}, {"feedback", 0.2}, {"mix", 0.5}};
  const auto wet = RenderSong(ParseSong(j));
  // The dry song must be silent in this window, or the wet one would prove nothing: its second
  // kick starts at 0.5 s and is over near 0.7 s.
  EXPECT_LT(Energy(dry, 0.76f, 0.95f), 1e-6f);
  EXPECT_GT(Energy(wet, 0.76f, 0.95f), 0.1f);  // the kick at 0 s echoed 0.75 s later
}

TEST(MusicTest, MalformedSongsNameTheFieldAndTheProblem) {
  // The value is a json so that one table can hold numbers, texts and lists. In the messages steps
  // count from 1, as in "step 2" for X4, while list indexes count from 0. 4294967297 is 2^32 + 1,
  // which would pass as 1 if it were cut to 32 bits before the range check.
  struct Case { const char* pointer; json value; const char* message; };
  const Case cases[] = {
      {"/tempo", 20, "song: tempo: 20 is outside 40..300"},
      {"/patterns/a/instrument", "piano", "song: patterns.a.instrument: unknown instrument \"piano\""},
      {"/patterns/a/notes", "A4 X4", "song: patterns.a.notes: step 2: \"X4\" is not a note"},
      {"/patterns/a/notes", "- A4", "song: patterns.a.notes: step 1: \"-\" holds no note"},
      {"/patterns/a/notes", "A4:2", "song: patterns.a.notes: step 1: bad velocity in \"A4:2\""},
      {"/patterns/k/hits", "x..q", "song: patterns.k.hits: step 4: 'q' is not a hit (. x o 1-9)"},
      {"/sequence/0/patterns/1", "kk", "song: sequence[0].patterns[1]: unknown pattern \"kk\""},
      {"/sequence", json::array(), "song: sequence: expected 1 to 64 items, got 0"},
      {"/instruments/lead/layers/0/wave", "sin", "song: instruments.lead.layers[0].wave: unknown wave \"sin\" (sine, square, saw, triangle or noise)"},
      {"/tempi", 100, "song: tempi: unknown field"},
      {"/sequence/0/repeat", 4294967297, "song: sequence[0].repeat: 4294967297 is outside 1..64"},
      {"/sequence/0/patterns", "a", "song: sequence[0].patterns: expected a list, got \"a\""},
      // The title players see is the ship's (BGM_Name); a song never names a second one.
      {"/title", "Drift Line", "song: title: unknown field"},
  };
  for (const Case& c : cases) {
    json j = BaseSong();
    // Assigning through the pointer replaces a field that exists and creates one that does not,
    // which is how /tempi and /title become unknown fields.
    j[json::json_pointer(c.pointer)] = c.value;
    try {
      ParseSong(j);
      ADD_FAILURE() << "accepted " << c.pointer;
    } catch (const SynthError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// Values each within range that together would ask for hours of synthesis or gigabytes.
TEST(MusicTest, SongsThatWouldCostTooMuchToRenderAreRefused) {
  const auto notes = [](const std::string& token, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += token + " ";
    return text;
  };
  struct Case {
    const char* what;
    // A std::function, since some of the changes capture the notes helper and so cannot be plain
    // function pointers.
    std::function<void(json&)> change;
    const char* message;
  };
  const Case cases[] = {
      {"length",  // 262144 steps of 1.5 s: 4.5 days, 69 GB of samples
       [](json& j) {
         j["tempo"] = 40;
         j["stepsPerBeat"] = 1;
         j["sequence"] = json::parse(R"([{ "patterns": ["a"], "steps": 4096, "repeat": 64 }])");
       },
       "song: sequence: the song lasts 393216 s, more than 180 s"},
      {"notes",  // 4096 five-note chords in 102 s
       [&](json& j) {
         j["tempo"] = 300;
         j["stepsPerBeat"] = 8;
         j["patterns"]["a"]["notes"] = notes("A4+C5+E5+G5+B5", 1024);
         // A step lasts 60 / 300 / 8 = 0.025 s, so 4096 of them stay under the length limit at
         // 102.4 s. The 1024-step pattern plays four times: 4096 chords of 5 notes are 20480.
         j["sequence"] = json::parse(R"([{ "patterns": ["a"], "steps": 4096 }])");
       },
       "song: sequence: the song plays more than 20000 notes"},
      {"sounding",  // 1000 notes that each ring for 10 s
       [&](json& j) {
         j["tempo"] = 300;
         j["stepsPerBeat"] = 8;
         j["instruments"]["lead"]["layers"][0]["env"]["release"] = 10;
         // One pitch repeated 1000 times stays below the limits on note count and distinct notes,
         // yet adds up to over 10000 s of sound.
         j["patterns"]["a"]["notes"] = notes("A4", 1000);
       },
       "song: sequence: the notes sound for more than 3600 s in all"},
      {"synthesis",  // eight distinct notes of eight ten-second layers each
       [](json& j) {
         // Copied before the list is emptied below, which would otherwise take the layer with it.
         json layer = j["instruments"]["lead"]["layers"][0];
         layer["env"]["release"] = 10;
         j["instruments"]["lead"]["layers"] = json::array();
         for (int i = 0; i < 8; ++i) j["instruments"]["lead"]["layers"].push_back(layer);
         // Eight pitches with eight layers of at least 10 s each come to 640 s, just over the
         // limit.
         j["patterns"]["a"]["notes"] = "C4 D4 E4 F4 G4 A4 B4 C5";
         j["sequence"][0]["repeat"] = 8;  // long enough for the ten seconds to ring out
       },
       "song: instruments: the distinct notes synthesize more than 600 s of layers"},
  };
  for (const Case& c : cases) {
    json j = BaseSong();
    c.change(j);
    try {
      ParseSong(j);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const SynthError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
  }
}
