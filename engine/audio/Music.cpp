#include "engine/audio/Music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/audio/JsonFields.h"

namespace Engine::Synth {

using detail::Fields;

int Song::TotalSteps() const {
  int total = 0;
  for (const Section& s : sequence) total += s.steps * s.repeat;
  return total;
}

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

float NoteFrequency(int midi) { return 440.0f * std::exp2(float(midi - 69) / 12.0f); }

namespace {

std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
      if (!cur.empty()) out.push_back(std::move(cur)), cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

void ParseNotes(const std::string& text, const std::string& where, Pattern& p) {
  const auto tokens = Tokens(text);
  std::vector<size_t> sounding;  // notes started at the previous sounding step
  for (size_t step = 0; step < tokens.size(); ++step) {
    const std::string& tok = tokens[step];
    if (tok == ".") {
      sounding.clear();
      continue;
    }
    if (tok == "-") {
      if (sounding.empty()) Fields::Fail(where, "step " + std::to_string(step + 1) + ": \"-\" holds no note");
      for (size_t idx : sounding) ++p.notes[idx].length;
      continue;
    }
    sounding.clear();
    size_t pos = 0;
    while (pos <= tok.size()) {
      const size_t plus = std::min(tok.find('+', pos), tok.size());
      std::string part = tok.substr(pos, plus - pos);
      float velocity = 1.0f;
      if (auto colon = part.find(':'); colon != std::string::npos) {
        try {
          velocity = std::stof(part.substr(colon + 1));
        } catch (...) {
          velocity = -1.0f;
        }
        if (!(velocity >= 0.0f && velocity <= 1.0f))
          Fields::Fail(where, "step " + std::to_string(step + 1) + ": bad velocity in \"" + tok + "\"");
        part.resize(colon);
      }
      const int midi = NoteNumber(part);
      if (midi < 0) Fields::Fail(where, "step " + std::to_string(step + 1) + ": \"" + part + "\" is not a note");
      sounding.push_back(p.notes.size());
      p.notes.push_back({int(step), 1, midi, velocity});
      pos = plus + 1;
    }
  }
  p.steps = int(tokens.size());
}

void ParseHits(const std::string& text, const std::string& where, Pattern& p) {
  int step = 0;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '|') continue;
    float v = -1.0f;
    if (c == 'x') v = 1.0f;
    else if (c == 'o') v = 0.55f;
    else if (c >= '1' && c <= '9') v = float(c - '0') / 9.0f;
    else if (c != '.') Fields::Fail(where, "step " + std::to_string(step + 1) + ": '" + std::string(1, c) + "' is not a hit (. x o 1-9)");
    if (v > 0.0f) p.notes.push_back({step, 1, -1, v});
    ++step;
  }
  p.steps = step;
}

template <class T>
int IndexOf(const std::vector<T>& items, const std::string& name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return int(i);
  return -1;
}

}  // namespace

Song ParseSong(const nlohmann::json& j) {
  Fields f(j, "");
  f.Allow({"tempo", "stepsPerBeat", "swing", "gain", "normalize", "echo", "instruments", "patterns", "sequence"});
  Song song;
  song.tempo = f.Number("tempo", song.tempo, 40.0f, 300.0f);
  song.stepsPerBeat = f.Integer("stepsPerBeat", song.stepsPerBeat, 1, 8);
  song.swing = f.Number("swing", 0.0f, 0.0f, 0.5f);
  song.gain = f.Number("gain", 1.0f, 0.0f, 4.0f);
  song.normalize = f.Number("normalize", song.normalize, 0.0f, 1.0f);
  if (f.Has("echo")) {
    Fields e(f.At("echo"), "echo");
    e.Allow({"steps", "feedback", "mix"});
    song.echo.steps = e.Integer("steps", 0, 0, 64);
    song.echo.feedback = e.Number("feedback", song.echo.feedback, 0.0f, 0.9f);
    song.echo.mix = e.Number("mix", song.echo.mix, 0.0f, 1.0f);
  }

  if (!f.Has("instruments") || !f.At("instruments").is_object()) Fields::Fail("instruments", "expected an object of instruments");
  for (const auto& [name, ij] : f.At("instruments").items()) {
    const std::string where = "instruments." + name;
    Fields fi(ij, where);
    fi.Allow({"layers", "gain", "drum"});
    Instrument inst;
    inst.name = name;
    inst.drum = fi.Boolean("drum", false);
    inst.gain = fi.Number("gain", 1.0f, 0.0f, 10.0f);
    const auto& layers = fi.Array("layers");
    if (layers.empty()) Fields::Fail(fi.Path("layers"), "needs at least one layer");
    for (size_t i = 0; i < layers.size(); ++i) {
      Layer l = ParseLayer(layers[i], where + ".layers[" + std::to_string(i) + "]");
      // A pitched instrument plays the note itself unless a layer asks for a multiple of it.
      if (!inst.drum && !layers[i].contains("freq") && l.wave != Wave::Noise) l.freq = 1.0f;
      inst.layers.push_back(l);
    }
    song.instruments.push_back(std::move(inst));
  }

  if (!f.Has("patterns") || !f.At("patterns").is_object()) Fields::Fail("patterns", "expected an object of patterns");
  for (const auto& [name, pj] : f.At("patterns").items()) {
    const std::string where = "patterns." + name;
    Fields fp(pj, where);
    fp.Allow({"instrument", "notes", "hits"});
    Pattern p;
    p.name = name;
    const std::string inst = fp.String("instrument", "");
    p.instrument = IndexOf(song.instruments, inst);
    if (p.instrument < 0) Fields::Fail(fp.Path("instrument"), "unknown instrument \"" + inst + "\"");
    const bool drum = song.instruments[size_t(p.instrument)].drum;
    if (drum) {
      if (!fp.Has("hits")) Fields::Fail(fp.Path("hits"), "a drum pattern needs \"hits\"");
      ParseHits(fp.String("hits", ""), fp.Path("hits"), p);
    } else {
      if (!fp.Has("notes")) Fields::Fail(fp.Path("notes"), "a pitched pattern needs \"notes\"");
      ParseNotes(fp.String("notes", ""), fp.Path("notes"), p);
    }
    if (p.steps == 0) Fields::Fail(where, "the pattern has no steps");
    song.patterns.push_back(std::move(p));
  }

  const auto& seq = f.Array("sequence");
  if (seq.empty()) Fields::Fail("sequence", "needs at least one section");
  for (size_t i = 0; i < seq.size(); ++i) {
    const std::string where = "sequence[" + std::to_string(i) + "]";
    Fields fs(seq[i], where);
    fs.Allow({"patterns", "steps", "transpose", "repeat"});
    Section s;
    const auto& names = fs.Array("patterns");
    for (size_t k = 0; k < names.size(); ++k) {
      const std::string pw = where + ".patterns[" + std::to_string(k) + "]";
      if (!names[k].is_string()) Fields::Fail(pw, "expected a pattern name");
      const int idx = IndexOf(song.patterns, names[k].get<std::string>());
      if (idx < 0) Fields::Fail(pw, "unknown pattern \"" + names[k].get<std::string>() + "\"");
      s.patterns.push_back(idx);
      s.steps = std::max(s.steps, song.patterns[size_t(idx)].steps);
    }
    s.steps = fs.Integer("steps", s.steps, 1, 4096);
    s.transpose = fs.Integer("transpose", 0, -48, 48);
    s.repeat = fs.Integer("repeat", 1, 1, 64);
    song.sequence.push_back(std::move(s));
  }
  return song;
}

std::vector<float> RenderSong(const Song& song) {
  const double stepSamples = double(song.StepSeconds()) * SAMPLE_RATE;
  const size_t total = size_t(std::llround(double(song.TotalSteps()) * stepSamples));
  std::vector<float> out(total, 0.0f);
  if (total == 0) return out;

  // Each distinct (instrument, note, length) is synthesized once.
  std::map<std::tuple<int, int, int>, std::vector<float>> cache;
  auto noteSamples = [&](int inst, int midi, int length) -> const std::vector<float>& {
    auto key = std::make_tuple(inst, midi, length);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    const Instrument& in = song.instruments[size_t(inst)];
    const float seconds = float(length) * song.StepSeconds();
    size_t n = 0;
    std::vector<float> holds;
    for (const Layer& l : in.layers) {
      const float hold = in.drum ? -1.0f : std::max(0.0f, seconds - l.env.attack - l.env.decay);
      holds.push_back(hold);
      n = std::max(n, LayerSamples(l, hold));
    }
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
        for (int base = 0; base < sec.steps; base += p.steps) {
          for (const NoteEvent& n : p.notes) {
            if (base + n.step >= sec.steps) continue;
            const int step = sectionStart + base + n.step;
            double at = double(step) * stepSamples;
            if (step % 2 == 1) at += double(song.swing) * stepSamples;
            const int midi = drum ? -1 : n.midi + sec.transpose;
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
    if (delay > 0) {
      // The echo of the loop's end lands on its start; a few passes settle that.
      std::vector<float> wet(total, 0.0f);
      const float fb = song.echo.feedback;
      for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < delay; ++i) wet[i] = out[total - delay + i] + fb * wet[total - delay + i];
        for (size_t i = delay; i < total; ++i) wet[i] = out[i - delay] + fb * wet[i - delay];
      }
      for (size_t i = 0; i < total; ++i) out[i] += song.echo.mix * wet[i];
    }
  }
  Finish(out, song.gain, song.normalize, Ending::Loop);
  return out;
}

AudioClipPtr SynthesizeSong(const std::string& name, const Song& song) {
  return std::make_shared<AudioClip>(name, RenderSong(song), SAMPLE_RATE);
}

}  // namespace Engine::Synth
