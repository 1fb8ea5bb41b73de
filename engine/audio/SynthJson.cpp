// Reading effect recipes from JSON. A recipe looks like
//   { "layers": [ { "wave": "square", "freq": 880, "freqEnd": 440,
//                   "env": { "attack": 0.002, "decay": 0.08 }, "lowpass": 6000 } ],
//     "gain": 1, "normalize": 0.9, "variants": 3, "variantPitch": 0.5 }
// Times are seconds, frequencies hertz, pitches semitones. Lengths are bounded so that no
// recipe asks for more memory or time than a sound effect needs.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/audio/Synth.h"
#include "engine/core/JsonFields.h"

namespace Engine::Synth {

using Json::Fields;

namespace {

constexpr float MAX_FREQ = 20000.0f;

Wave ParseWave(const Fields& f, const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "triangle") return Wave::Triangle;
  if (name == "noise") return Wave::Noise;
  // No value is returned after this, so the function relies on Fail throwing.
  f.Fail("wave", "unknown wave \"" + name + "\" (sine, square, saw, triangle or noise)");
}

Envelope ParseEnvelope(Fields f) {
  Envelope e;
  e.attack = f.FloatOr("attack", e.attack, 0.0f, MAX_STAGE_SECONDS);
  e.decay = f.FloatOr("decay", e.decay, 0.0f, MAX_STAGE_SECONDS);
  e.sustain = f.FloatOr("sustain", e.sustain, 0.0f, 1.0f);
  e.hold = f.FloatOr("hold", e.hold, 0.0f, MAX_STAGE_SECONDS);
  e.release = f.FloatOr("release", e.release, 0.0f, MAX_STAGE_SECONDS);
  f.RejectUnknown();
  // Stages left out keep their defaults, so an empty env object still lasts 0.155 s. Only attack,
  // decay, hold and release all at zero end up here; RenderLayer would add nothing for such a
  // layer.
  if (e.Length() <= 0.0f) f.FailHere("the envelope has no length");
  return e;
}

}  // namespace

Layer ParseLayer(const nlohmann::json& j, const std::string& source, const std::string& path) {
  Fields f(j, source, path);
  Layer l;
  l.wave = ParseWave(f, f.TextOr("wave", "sine"));
  // Noise without a rate is plain white noise.
  l.freq = f.FloatOr("freq", l.wave == Wave::Noise ? 0.0f : l.freq, 0.0f, MAX_FREQ * 4.0f);
  // The default of -1 lies below the allowed range, so an absent field stays distinct from 0.
  // RenderLayer reads a negative end as no slide, while 0 slides down to 0 Hz, in equal steps
  // because a ratio needs both ends above zero.
  l.freqEnd = f.FloatOr("freqEnd", -1.0f, 0.0f, MAX_FREQ * 4.0f);
  const std::string slide = f.TextOr("slide", "exp");
  if (slide == "exp") l.slide = Slide::Exponential;
  else if (slide == "linear") l.slide = Slide::Linear;
  else f.Fail("slide", "unknown slide \"" + slide + "\" (exp or linear)");
  // RenderWave uses this time only when it is above zero, so 0 acts like an absent field and the
  // slide spans the envelope.
  l.slideTime = f.FloatOr("slideTime", -1.0f, 0.0f, MAX_STAGE_SECONDS);
  l.duty = f.FloatOr("duty", l.duty, 0.05f, 0.95f);
  l.vibratoRate = f.FloatOr("vibratoRate", 0.0f, 0.0f, 100.0f);
  l.vibratoDepth = f.FloatOr("vibratoDepth", 0.0f, 0.0f, 1.0f);
  l.detune = f.FloatOr("detune", 0.0f, -2400.0f, 2400.0f);
  l.drive = f.FloatOr("drive", 0.0f, 0.0f, 10.0f);
  // Cut-offs up to 20000 Hz are accepted, but Svf::Set clamps them to 10..19845 Hz, the top being
  // 0.45 of the sample rate.
  l.lowpass = f.FloatOr("lowpass", 0.0f, 0.0f, MAX_FREQ);
  l.lowpassEnd = f.FloatOr("lowpassEnd", -1.0f, 0.0f, MAX_FREQ);
  l.highpass = f.FloatOr("highpass", 0.0f, 0.0f, MAX_FREQ);
  l.highpassEnd = f.FloatOr("highpassEnd", -1.0f, 0.0f, MAX_FREQ);
  // RenderWave switches a filter on by its starting cut-off alone, so an end without a start would
  // be silently ignored.
  if (l.lowpassEnd >= 0.0f && l.lowpass <= 0.0f) f.Fail("lowpassEnd", "needs \"lowpass\"");
  if (l.highpassEnd >= 0.0f && l.highpass <= 0.0f) f.Fail("highpassEnd", "needs \"highpass\"");
  l.resonance = f.FloatOr("resonance", l.resonance, 0.1f, 20.0f);
  l.filterTime = f.FloatOr("filterTime", -1.0f, 0.0f, MAX_STAGE_SECONDS);
  if (auto env = f.Find("env")) l.env = ParseEnvelope(env->Object());
  l.gain = f.FloatOr("gain", 1.0f, 0.0f, 10.0f);
  l.delay = f.FloatOr("delay", 0.0f, 0.0f, MAX_STAGE_SECONDS);
  f.RejectUnknown();
  return l;
}

EffectRecipe ParseEffectRecipe(const nlohmann::json& j, const std::string& source, const std::string& path) {
  Fields f(j, source, path);
  EffectRecipe r;
  const Json::Item layers = f.Get("layers");
  for (size_t i = 0, n = layers.List(1, MAX_EFFECT_LAYERS); i < n; ++i) {
    const Json::Item layer = layers.At(i);
    r.layers.push_back(ParseLayer(layer.Value(), source, layer.Path()));
    // The stages and the delay are bounded one by one, but their sum can still be too long: a
    // delay of 6 s and a hold of 5 s each pass, then fail here. Checking inside the loop lets the
    // error name the layer.
    if (float(LayerSamples(r.layers.back())) > MAX_EFFECT_SECONDS * float(SAMPLE_RATE))
      layer.Fail(fmt::format("lasts longer than {} s with its delay", MAX_EFFECT_SECONDS));
  }
  r.gain = f.FloatOr("gain", r.gain, 0.0f, 10.0f);
  r.normalize = f.FloatOr("normalize", r.normalize, 0.0f, 1.0f);
  r.variants = f.IntOr("variants", 1, 1, MAX_EFFECT_VARIANTS);
  r.variantPitch = f.FloatOr("variantPitch", 0.0f, 0.0f, 12.0f);
  f.RejectUnknown();
  // This needs the variant count, so it comes after the fields are read. Three layers of 1 s with
  // 10 variants make 1323000 samples, exactly the 30 s allowed; 11 variants are refused.
  size_t rendered = 0;
  for (const Layer& l : r.layers) rendered += LayerSamples(l) * size_t(r.variants);
  if (float(rendered) > MAX_EFFECT_RENDERED_SECONDS * float(SAMPLE_RATE))
    f.FailHere(fmt::format("renders more than {} s of layers over its variants", MAX_EFFECT_RENDERED_SECONDS));
  return r;
}

}  // namespace Engine::Synth
