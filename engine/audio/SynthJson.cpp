// Reading effect recipes from JSON. A recipe looks like
//   { "layers": [ { "wave": "square", "freq": 880, "freqEnd": 440,
//                   "env": { "attack": 0.002, "decay": 0.08 }, "lowpass": 6000 } ],
//     "gain": 1, "normalize": 0.9, "variants": 3, "variantPitch": 0.5 }
// Times are seconds, frequencies hertz, pitches semitones.
#include <nlohmann/json.hpp>

#include "engine/audio/JsonFields.h"
#include "engine/audio/Synth.h"

namespace Engine::Synth {

using detail::Fields;

namespace {

constexpr float MAX_FREQ = 20000.0f;
constexpr float MAX_SECONDS = 60.0f;

Wave ParseWave(const std::string& name, const std::string& where) {
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "triangle") return Wave::Triangle;
  if (name == "noise") return Wave::Noise;
  Fields::Fail(where, "unknown wave \"" + name + "\" (sine, square, saw, triangle or noise)");
}

Envelope ParseEnvelope(const nlohmann::json& j, const std::string& where) {
  Fields f(j, where);
  f.Allow({"attack", "decay", "sustain", "hold", "release"});
  Envelope e;
  e.attack = f.Number("attack", e.attack, 0.0f, MAX_SECONDS);
  e.decay = f.Number("decay", e.decay, 0.0f, MAX_SECONDS);
  e.sustain = f.Number("sustain", e.sustain, 0.0f, 1.0f);
  e.hold = f.Number("hold", e.hold, 0.0f, MAX_SECONDS);
  e.release = f.Number("release", e.release, 0.0f, MAX_SECONDS);
  if (e.Length() <= 0.0f) Fields::Fail(where, "the envelope has no length");
  return e;
}

}  // namespace

Layer ParseLayer(const nlohmann::json& j, const std::string& where) {
  Fields f(j, where);
  f.Allow({"wave", "freq", "freqEnd", "slide", "slideTime", "duty", "vibratoRate", "vibratoDepth", "detune", "drive",
           "lowpass", "lowpassEnd", "highpass", "highpassEnd", "resonance", "filterTime", "env", "gain", "delay"});
  Layer l;
  l.wave = ParseWave(f.String("wave", "sine"), f.Path("wave"));
  // Noise without a rate is plain white noise.
  l.freq = f.Number("freq", l.wave == Wave::Noise ? 0.0f : l.freq, 0.0f, MAX_FREQ * 4.0f);
  l.freqEnd = f.Number("freqEnd", -1.0f, 0.0f, MAX_FREQ * 4.0f);
  const std::string slide = f.String("slide", "exp");
  if (slide == "exp") l.slide = Slide::Exponential;
  else if (slide == "linear") l.slide = Slide::Linear;
  else Fields::Fail(f.Path("slide"), "unknown slide \"" + slide + "\" (exp or linear)");
  l.slideTime = f.Number("slideTime", -1.0f, 0.0f, MAX_SECONDS);
  l.duty = f.Number("duty", l.duty, 0.05f, 0.95f);
  l.vibratoRate = f.Number("vibratoRate", 0.0f, 0.0f, 100.0f);
  l.vibratoDepth = f.Number("vibratoDepth", 0.0f, 0.0f, 1.0f);
  l.detune = f.Number("detune", 0.0f, -2400.0f, 2400.0f);
  l.drive = f.Number("drive", 0.0f, 0.0f, 10.0f);
  l.lowpass = f.Number("lowpass", 0.0f, 0.0f, MAX_FREQ);
  l.lowpassEnd = f.Number("lowpassEnd", -1.0f, 0.0f, MAX_FREQ);
  l.highpass = f.Number("highpass", 0.0f, 0.0f, MAX_FREQ);
  l.highpassEnd = f.Number("highpassEnd", -1.0f, 0.0f, MAX_FREQ);
  if (l.lowpassEnd >= 0.0f && l.lowpass <= 0.0f) Fields::Fail(f.Path("lowpassEnd"), "needs \"lowpass\"");
  if (l.highpassEnd >= 0.0f && l.highpass <= 0.0f) Fields::Fail(f.Path("highpassEnd"), "needs \"highpass\"");
  l.resonance = f.Number("resonance", l.resonance, 0.1f, 20.0f);
  l.filterTime = f.Number("filterTime", -1.0f, 0.0f, MAX_SECONDS);
  if (f.Has("env")) l.env = ParseEnvelope(f.At("env"), f.Path("env"));
  l.gain = f.Number("gain", 1.0f, 0.0f, 10.0f);
  l.delay = f.Number("delay", 0.0f, 0.0f, MAX_SECONDS);
  return l;
}

EffectRecipe ParseEffectRecipe(const nlohmann::json& j) {
  Fields f(j, "");
  f.Allow({"layers", "gain", "normalize", "variants", "variantPitch"});
  EffectRecipe r;
  const auto& layers = f.Array("layers");
  if (layers.empty()) Fields::Fail("layers", "needs at least one layer");
  for (size_t i = 0; i < layers.size(); ++i) r.layers.push_back(ParseLayer(layers[i], "layers[" + std::to_string(i) + "]"));
  r.gain = f.Number("gain", r.gain, 0.0f, 10.0f);
  r.normalize = f.Number("normalize", r.normalize, 0.0f, 1.0f);
  r.variants = f.Integer("variants", 1, 1, 16);
  r.variantPitch = f.Number("variantPitch", 0.0f, 0.0f, 12.0f);
  return r;
}

}  // namespace Engine::Synth
