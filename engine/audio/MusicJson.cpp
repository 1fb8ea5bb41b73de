// Reading songs from JSON (the format is in Music.h). Every value is checked, and so is what
// the song would cost to render: its length, its notes and the samples they synthesize, so
// that values each in range cannot together ask for minutes of work or gigabytes.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/audio/Music.h"
#include "engine/core/JsonFields.h"

namespace Engine::Synth {

using Json::Fields;
using Json::Item;

namespace {

// These limits bound the size of the parsed song; what it costs to render is checked separately in
// CheckCost.
constexpr size_t MAX_INSTRUMENTS = 32;
constexpr size_t MAX_INSTRUMENT_LAYERS = 8;
constexpr size_t MAX_PATTERNS = 128;
constexpr size_t MAX_PATTERN_TEXT = 16384;
constexpr int MAX_PATTERN_STEPS = 1024;
constexpr size_t MAX_SECTIONS = 64;
constexpr size_t MAX_SECTION_PATTERNS = 16;

// Splits at white space and bars, so "C4 | - ." gives three tokens and the bar takes up no step.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
      // A moved-from string has an unspecified value, so it is cleared before the next token is
      // gathered.
      if (!cur.empty()) out.push_back(std::move(cur)), cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

// "C4+E4 - . G4" becomes C4 and E4 at step 0 with length 2, a rest, and G4 at step 3, for 4 steps
// in all.
void ParseNotes(const Item& item, Pattern& p) {
  const auto tokens = Tokens(item.Text(MAX_PATTERN_TEXT, true));
  // Holds indexes rather than pointers, since p.notes may reallocate as it grows.
  std::vector<size_t> sounding;  // notes started at the previous sounding step
  for (size_t step = 0; step < tokens.size(); ++step) {
    const std::string& tok = tokens[step];
    const std::string at = "step " + std::to_string(step + 1) + ": ";
    if (tok == ".") {
      // A rest ends the held notes, so a "-" right after "." is an error.
      sounding.clear();
      continue;
    }
    if (tok == "-") {
      if (sounding.empty()) item.Fail(at + "\"-\" holds no note");
      // Lengthens every note of the chord, not just the last one.
      for (size_t idx : sounding) ++p.notes[idx].length;
      continue;
    }
    sounding.clear();
    size_t pos = 0;
    // The test is <= so that a trailing "+" still yields an empty part, which NoteNumber refuses;
    // "C4+" is therefore an error. After the last part pos is one past the size and the loop ends.
    while (pos <= tok.size()) {
      const size_t plus = std::min(tok.find('+', pos), tok.size());
      std::string part = tok.substr(pos, plus - pos);
      float velocity = 1.0f;
      if (auto colon = part.find(':'); colon != std::string::npos) {
        try {
          velocity = std::stof(part.substr(colon + 1));
        } catch (...) {
          // Text that is no number, or one too large for a float, becomes -1 and is refused by the
          // range check, which is negated so that it also catches NaN.
          velocity = -1.0f;
        }
        if (!(velocity >= 0.0f && velocity <= 1.0f)) item.Fail(at + "bad velocity in \"" + tok + "\"");
        part.resize(colon);
      }
      const int midi = NoteNumber(part);
      if (midi < 0) item.Fail(at + "\"" + part + "\" is not a note");
      // Taken before the push, the size is the index the new note will have.
      sounding.push_back(p.notes.size());
      p.notes.push_back({int(step), 1, midi, velocity});
      pos = plus + 1;
    }
  }
  p.steps = int(tokens.size());
}

// "x..5" gives a hit of velocity 1 at step 0 and one of 5/9 at step 3, for 4 steps.
void ParseHits(const Item& item, Pattern& p) {
  int step = 0;
  for (char c : item.Text(MAX_PATTERN_TEXT, true)) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '|') continue;
    float v = -1.0f;
    if (c == 'x') v = 1.0f;
    else if (c == 'o') v = 0.55f;
    else if (c >= '1' && c <= '9') v = float(c - '0') / 9.0f;
    else if (c != '.') item.Fail("step " + std::to_string(step + 1) + ": '" + std::string(1, c) + "' is not a hit (. x o 1-9)");
    // A "." leaves v at -1, so it adds no hit but still counts as a step.
    if (v > 0.0f) p.notes.push_back({step, 1, -1, v});
    ++step;
  }
  p.steps = step;
}

// Returns the first match or -1. Callers must check for -1, because the index is later used to
// subscript the list without a check.
template <class T>
int IndexOf(const std::vector<T>& items, const std::string& name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return int(i);
  return -1;
}

Instrument ParseInstrument(const std::string& name, Fields f) {
  Instrument inst;
  inst.name = name;
  inst.drum = f.BoolOr("drum", false);
  inst.gain = f.FloatOr("gain", 1.0f, 0.0f, 10.0f);
  const Item layers = f.Get("layers");
  for (size_t i = 0, n = layers.List(1, MAX_INSTRUMENT_LAYERS); i < n; ++i) {
    const Item layer = layers.At(i);
    Layer l = ParseLayer(layer.Value(), f.Source(), layer.Path());
    // A pitched instrument plays the note itself unless a layer asks for a multiple of it.
    if (!inst.drum && !layer.Value().contains("freq") && l.wave != Wave::Noise) l.freq = 1.0f;
    inst.layers.push_back(l);
  }
  f.RejectUnknown();
  return inst;
}

// The instrument decides how the pattern is read: a drum needs "hits" and a pitched one "notes".
// Instruments must therefore be parsed before patterns.
Pattern ParsePattern(const std::string& name, Fields f, const std::vector<Instrument>& instruments) {
  Pattern p;
  p.name = name;
  const std::string inst = f.Text("instrument");
  p.instrument = IndexOf(instruments, inst);
  if (p.instrument < 0) f.Fail("instrument", "unknown instrument \"" + inst + "\"");
  const bool drum = instruments[size_t(p.instrument)].drum;
  const char* notes = drum ? "hits" : "notes";
  if (!f.Has(notes)) f.Fail(notes, drum ? "a drum pattern needs \"hits\"" : "a pitched pattern needs \"notes\"");
  if (drum) ParseHits(f.Get("hits"), p);
  else ParseNotes(f.Get("notes"), p);
  f.RejectUnknown();
  // An empty pattern must not get through: RenderSong and CheckCost advance by p.steps, which
  // would loop forever at 0, and CheckCost also divides by it.
  if (p.steps == 0) f.FailHere("the pattern has no steps");
  if (p.steps > MAX_PATTERN_STEPS) f.FailHere(fmt::format("the pattern has more than {} steps", MAX_PATTERN_STEPS));
  return p;
}

// Resolves pattern names to indexes. The section lasts as long as its longest pattern unless
// "steps" says otherwise: with patterns of 16 and 32 steps it has 32 and the shorter one plays
// twice, while "steps": 8 would cut both.
Section ParseSection(Fields f, const std::vector<Pattern>& patterns) {
  Section s;
  const Item names = f.Get("patterns");
  for (size_t k = 0, n = names.List(1, MAX_SECTION_PATTERNS); k < n; ++k) {
    const Item name = names.At(k);
    const int idx = IndexOf(patterns, name.Text());
    if (idx < 0) name.Fail("unknown pattern \"" + name.Text() + "\"");
    s.patterns.push_back(idx);
    s.steps = std::max(s.steps, patterns[size_t(idx)].steps);
  }
  s.steps = f.IntOr("steps", s.steps, 1, 4096);
  s.transpose = f.IntOr("transpose", 0, -48, 48);
  s.repeat = f.IntOr("repeat", 1, 1, 64);
  f.RejectUnknown();
  return s;
}

// Samples of one note of `length` steps: its longest layer, as the renderer sizes it.
size_t NoteSamples(const Song& song, const Instrument& in, int length, size_t songSamples) {
  // Uses the same hold times and the same cap at the song's length as RenderSong, so the estimate
  // holds only while the two agree.
  const float seconds = float(length) * song.StepSeconds();
  size_t n = 0;
  for (const Layer& l : in.layers)
    n = std::max(n, LayerSamples(l, in.drum ? -1.0f : std::max(0.0f, seconds - l.env.attack - l.env.decay)));
  return std::min(n, songSamples);
}

// Refuses a song whose rendering would cost more than the limits of Music.h.
void CheckCost(const Song& song, const Fields& f) {
  // Checked first, so that the per-note sizes below are capped by a song of bounded length.
  if (song.Length() > MAX_SONG_SECONDS)
    f.Fail("sequence", fmt::format("the song lasts {:.0f} s, more than {:.0f} s", song.Length(), MAX_SONG_SECONDS));
  double placed = 0;
  for (const Section& sec : song.sequence)
    for (int pi : sec.patterns) {
      const Pattern& p = song.patterns[size_t(pi)];
      // Rounds the passes up: a 16-step pattern in a 20-step section counts (20 + 15) / 16 = 2
      // times. Notes cut off in the last pass are included, so this count errs high.
      placed += double(p.notes.size()) * double((sec.steps + p.steps - 1) / p.steps) * double(sec.repeat);
    }
  // Also limits the work of the walk below, which visits each note of each pass.
  if (placed > double(MAX_SONG_NOTES))
    f.Fail("sequence", fmt::format("the song plays more than {} notes", MAX_SONG_NOTES));

  // The extra sample makes up for the truncation of the cast.
  const size_t songSamples = size_t(double(song.Length()) * SAMPLE_RATE) + 1;
  // The key matches that of the renderer's cache: instrument, sounding note and length. Drums use
  // -1 as the note, so transposing them adds nothing new.
  std::set<std::tuple<int, int, int>> distinct;
  double mixed = 0, synthesized = 0;  // samples
  for (const Section& sec : song.sequence)
    for (int pi : sec.patterns) {
      const Pattern& p = song.patterns[size_t(pi)];
      const Instrument& in = song.instruments[size_t(p.instrument)];
      for (int base = 0; base < sec.steps; base += p.steps)
        for (const NoteEvent& n : p.notes) {
          if (base + n.step >= sec.steps) continue;
          const int midi = in.drum ? -1 : n.midi + sec.transpose;
          const double samples = double(NoteSamples(song, in, n.length, songSamples));
          // Repeats are multiplied in rather than walked, as each one plays the same notes.
          mixed += samples * sec.repeat;
          // Only the first use of a note is charged for synthesis, with every layer counted at the
          // length of the longest: two layers of up to 1000 samples cost 2000. Mixing is charged
          // for each use.
          if (distinct.emplace(p.instrument, midi, n.length).second) synthesized += samples * double(in.layers.size());
        }
    }
  if (mixed > double(MAX_SONG_MIXED_SECONDS) * SAMPLE_RATE)
    f.Fail("sequence", fmt::format("the notes sound for more than {:.0f} s in all", MAX_SONG_MIXED_SECONDS));
  if (synthesized > double(MAX_SONG_SYNTHESIZED_SECONDS) * SAMPLE_RATE)
    f.Fail("instruments", fmt::format("the distinct notes synthesize more than {:.0f} s of layers",
                                      MAX_SONG_SYNTHESIZED_SECONDS));
}

}  // namespace

// Reads in order of dependency: patterns look up instruments by name and sections look up
// patterns, so each list must be complete before the next is read. The stored indexes follow the
// order of the key lists.
Song ParseSong(const nlohmann::json& j, const std::string& source) {
  Fields f(j, source);
  Song song;
  // The lower bounds here and on stepsPerBeat keep StepSeconds from dividing by zero.
  song.tempo = f.FloatOr("tempo", song.tempo, 40.0f, 300.0f);
  song.stepsPerBeat = f.IntOr("stepsPerBeat", song.stepsPerBeat, 1, 8);
  song.swing = f.FloatOr("swing", 0.0f, 0.0f, 0.5f);
  song.gain = f.FloatOr("gain", 1.0f, 0.0f, 4.0f);
  song.normalize = f.FloatOr("normalize", song.normalize, 0.0f, 1.0f);
  // Without this object the echo keeps its default of 0 steps, which means none.
  if (auto echo = f.Find("echo")) {
    Fields e = echo->Object();
    song.echo.steps = e.IntOr("steps", 0, 0, 64);
    // Staying below 1 makes each repeat of the echo quieter than the last, so that it dies away.
    song.echo.feedback = e.FloatOr("feedback", song.echo.feedback, 0.0f, 0.9f);
    song.echo.mix = e.FloatOr("mix", song.echo.mix, 0.0f, 1.0f);
    e.RejectUnknown();
  }

  Fields instruments = f.Object("instruments");
  const auto instrumentNames = instruments.Keys();
  if (instrumentNames.empty() || instrumentNames.size() > MAX_INSTRUMENTS)
    f.Fail("instruments", fmt::format("expected 1 to {} instruments", MAX_INSTRUMENTS));
  for (const std::string& name : instrumentNames) song.instruments.push_back(ParseInstrument(name, instruments.Object(name)));

  Fields patterns = f.Object("patterns");
  const auto patternNames = patterns.Keys();
  if (patternNames.empty() || patternNames.size() > MAX_PATTERNS)
    f.Fail("patterns", fmt::format("expected 1 to {} patterns", MAX_PATTERNS));
  for (const std::string& name : patternNames)
    song.patterns.push_back(ParsePattern(name, patterns.Object(name), song.instruments));

  const Item sequence = f.Get("sequence");
  for (size_t i = 0, n = sequence.List(1, MAX_SECTIONS); i < n; ++i)
    song.sequence.push_back(ParseSection(sequence.At(i).Object(), song.patterns));
  f.RejectUnknown();
  // Needs the whole song, since the cost depends on tempo, layers, patterns and sections together.
  // It throws before anything is rendered.
  CheckCost(song, f);
  return song;
}

}  // namespace Engine::Synth
