#pragma once
// Music composed from patterns, rendered to one looping clip at start. A song has
// instruments (synth layers whose frequencies are multiples of the played note), patterns
// (one instrument's notes over some steps) and a sequence of sections that play patterns
// together, each possibly transposed and repeated. Every distinct note is rendered once
// and then copied wherever it sounds, which keeps a minute of music cheap to build. Tails
// that run past the end wrap to the start, so the loop has no seam.
//
//   { "tempo": 128, "stepsPerBeat": 4,
//     "instruments": { "bass": { "layers": [ { "wave": "saw", "lowpass": 900 } ] },
//                      "kick": { "drum": true, "layers": [ { "freq": 150, "freqEnd": 45 } ] } },
//     "patterns": { "groove": { "instrument": "kick", "hits": "x...x...x...x..." },
//                   "walk":   { "instrument": "bass", "notes": "C2 - . C2 . . G1 -" } },
//     "sequence": [ { "patterns": ["groove", "walk"], "repeat": 2 },
//                   { "patterns": ["groove", "walk"], "transpose": 5 } ] }
//
// Notes: one token per step, "." rest, "-" holds the previous note, "C#3", "Eb4", chords
// "C4+E4+G4", a velocity suffix "C4:0.5"; "|" may separate bars. Drum hits: one character
// per step, "." rest, "x" full, "o" soft, "1".."9" velocity in ninths.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace Engine::Synth {

struct Instrument {
  std::string name;
  std::vector<Layer> layers;
  float gain = 1.0f;
  bool drum = false;  // plays its layers as written, whatever the note
};

struct NoteEvent {
  int step = 0;
  int length = 1;  // steps
  int midi = -1;   // -1 for a drum hit
  float velocity = 1.0f;
};

struct Pattern {
  std::string name;
  int instrument = 0;
  int steps = 0;
  std::vector<NoteEvent> notes;
};

struct Section {
  std::vector<int> patterns;
  int steps = 0;  // patterns shorter than the section repeat inside it
  int transpose = 0;
  int repeat = 1;
};

struct Echo {
  int steps = 0;  // delay in steps; 0 = no echo
  float feedback = 0.3f;
  float mix = 0.25f;
};

struct Song {
  float tempo = 120.0f;
  int stepsPerBeat = 4;
  float swing = 0.0f;  // fraction of a step the off-beat steps are late
  float gain = 1.0f;
  float normalize = 0.85f;
  Echo echo;
  std::vector<Instrument> instruments;
  std::vector<Pattern> patterns;
  std::vector<Section> sequence;

  float StepSeconds() const { return 60.0f / tempo / float(stepsPerBeat); }
  int TotalSteps() const;
  float Length() const { return float(TotalSteps()) * StepSeconds(); }
};

// What a song may ask of the renderer (checked by ParseSong): a clip of at most
// MAX_SONG_SECONDS, at most MAX_SONG_NOTES notes placed, which sound for at most
// MAX_SONG_MIXED_SECONDS together and synthesize at most MAX_SONG_SYNTHESIZED_SECONDS of
// layers (each distinct note is rendered once).
inline constexpr float MAX_SONG_SECONDS = 180.0f;
inline constexpr int MAX_SONG_NOTES = 20000;
inline constexpr float MAX_SONG_MIXED_SECONDS = 3600.0f;
inline constexpr float MAX_SONG_SYNTHESIZED_SECONDS = 600.0f;

// Throws SynthError naming the source and the field, e.g.
// "music/menu.json: sequence[2].patterns[0]: unknown pattern \"x\"".
Song ParseSong(const nlohmann::json& j, const std::string& source = "song");
std::vector<float> RenderSong(const Song& song);
AudioClipPtr SynthesizeSong(const std::string& name, const Song& song);

// MIDI number of a note name such as "C4" (60) or "F#2"; -1 when it is not one.
int NoteNumber(std::string_view name);
float NoteFrequency(int midi);

}  // namespace Engine::Synth
