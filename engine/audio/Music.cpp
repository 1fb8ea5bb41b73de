/*
 * Turns a song's steps into samples: each note is placed by its step from the song's start, mixed
 * into a buffer exactly one loop long, then echoed and finished. RenderSong uses pattern and
 * instrument indexes unchecked and divides by the tempo, so it relies on a song that ParseSong has
 * accepted or one built to the same rules.
 */
#include "engine/audio/Music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

namespace Engine::Synth {

int Song::TotalSteps() const {
  int total = 0;
  for (const Section& s : sequence) total += s.steps * s.repeat;
  return total;
}

// "C4" gives 12 * (4 + 1) + 0 = 60, and "Bb3" gives 48 + 11 - 1 = 58. The octave is a single digit
// with an optional minus, so "C-1" is 0; anything else, or a number outside 0..127, gives -1.
int NoteNumber(std::string_view name) {
  static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return -1;
  const char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int semi = SEMITONES[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') ++semi, ++i;
  else if (name[i] == 'b') --semi, ++i;
  if (i >= name.size()) return -1;
  bool negative = false;
  if (name[i] == '-') negative = true, ++i;
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
  const int octave = (name[i] - '0') * (negative ? -1 : 1);
  const int midi = 12 * (octave + 1) + semi;
  return midi >= 0 && midi <= 127 ? midi : -1;
}

// Equal temperament around A4: note 69 is 440 Hz and note 81, an octave up, is 880 Hz.
float NoteFrequency(int midi) { return 440.0f * std::exp2(float(midi - 69) / 12.0f); }

std::vector<float> RenderSong(const Song& song) {
  // Kept fractional; positions are rounded from the absolute step, so rounding errors do not add
  // up over the song.
  const double stepSamples = double(song.StepSeconds()) * SAMPLE_RATE;
  const size_t total = size_t(std::llround(double(song.TotalSteps()) * stepSamples));
  std::vector<float> out(total, 0.0f);
  if (total == 0) return out;

  // Each distinct (instrument, note, length) is synthesized once.
  std::map<std::tuple<int, int, int>, std::vector<float>> cache;
  // The returned reference stays valid while the cache grows, because inserting into a std::map
  // does not move its elements.
  auto noteSamples = [&](int inst, int midi, int length) -> const std::vector<float>& {
    auto key = std::make_tuple(inst, midi, length);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    const Instrument& in = song.instruments[size_t(inst)];
    const float seconds = float(length) * song.StepSeconds();
    size_t n = 0;
    std::vector<float> holds;
    for (const Layer& l : in.layers) {
      // The hold is what attack and decay leave of the note: 0.5 s with 0.01 s and 0.09 s leaves
      // 0.4 s. Drums pass -1 in place of a hold time. ParseSong's cost check repeats this formula,
      // so change both together.
      const float hold = in.drum ? -1.0f : std::max(0.0f, seconds - l.env.attack - l.env.decay);
      holds.push_back(hold);
      n = std::max(n, LayerSamples(l, hold));
    }
    // A note is cut to one loop length, so the wrapping copy below needs at most two runs.
    std::vector<float> buf(std::min(n, total), 0.0f);
    const float freq = in.drum ? 0.0f : NoteFrequency(midi);
    for (size_t i = 0; i < in.layers.size(); ++i)
      RenderLayer(in.layers[i], buf.data(), buf.size(), 0, uint32_t(inst * 131 + int(i) + 1), freq, holds[i]);
    for (float& s : buf) s *= in.gain;
    return cache.emplace(key, std::move(buf)).first->second;
  };

  int sectionStart = 0;
  for (const Section& sec : song.sequence) {
    for (int r = 0; r < sec.repeat; ++r) {
      for (int pi : sec.patterns) {
        const Pattern& p = song.patterns[size_t(pi)];
        const bool drum = song.instruments[size_t(p.instrument)].drum;
        // Short patterns start again until the section is full; notes of the last pass that would
        // start beyond its end are skipped.
        for (int base = 0; base < sec.steps; base += p.steps) {
          for (const NoteEvent& n : p.notes) {
            if (base + n.step >= sec.steps) continue;
            const int step = sectionStart + base + n.step;
            double at = double(step) * stepSamples;
            // Counts steps from the song's start, so after a section with an odd number of steps
            // the late ones fall on the other half of a pattern.
            if (step % 2 == 1) at += double(song.swing) * stepSamples;
            const int midi = drum ? -1 : n.midi + sec.transpose;
            // A pitched note transposed out of the MIDI range is dropped, not clamped.
            if (!drum && (midi < 0 || midi > 127)) continue;
            const auto& src = noteSamples(p.instrument, midi, n.length);
            // Wrap the tail around to the start: the clip loops.
            size_t dst = size_t(std::llround(at)) % total;
            size_t i = 0;
            while (i < src.size()) {
              const size_t run = std::min(src.size() - i, total - dst);
              float* o = out.data() + dst;
              const float* s = src.data() + i;
              for (size_t k = 0; k < run; ++k) o[k] += s[k] * n.velocity;
              i += run;
              dst = 0;
            }
          }
        }
      }
      sectionStart += sec.steps;
    }
  }

  if (song.echo.steps > 0 && song.echo.mix > 0.0f) {
    const size_t delay = size_t(std::llround(double(song.echo.steps) * stepSamples)) % total;
    // A delay of a whole number of loops would fall exactly on the dry sound, so it adds no echo.
    if (delay > 0) {
      // The echo of the loop's end lands on its start; a few passes settle that.
      std::vector<float> wet(total, 0.0f);
      const float fb = song.echo.feedback;
      for (int pass = 0; pass < 3; ++pass) {
        // The head reads the tail left by the previous pass, which is silent in the first; the
        // loop after it reads values already written in this pass.
        for (size_t i = 0; i < delay; ++i) wet[i] = out[total - delay + i] + fb * wet[total - delay + i];
        for (size_t i = delay; i < total; ++i) wet[i] = out[i - delay] + fb * wet[i - delay];
      }
      for (size_t i = 0; i < total; ++i) out[i] += song.echo.mix * wet[i];
    }
  }
  // Comes after the echo, so it works on the complete mix.
  Finish(out, song.gain, song.normalize, Ending::Loop);
  return out;
}

AudioClipPtr SynthesizeSong(const std::string& name, const Song& song) {
  return std::make_shared<AudioClip>(name, RenderSong(song), SAMPLE_RATE);
}

}  // namespace Engine::Synth
