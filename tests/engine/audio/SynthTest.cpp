/*
 * Renders single sound effects from recipes and measures the samples, with no stored audio to
 * compare against. Tone builds a one-layer recipe, a test adjusts its fields, and RenderEffect or
 * SynthesizeEffect turns it into samples. MeasuredFrequency, Rms and Peak then reduce those to a
 * pitch, a level and a maximum. Tests that compare levels set normalize to 0 first, because
 * scaling to a common peak would hide the difference. The last two tests cover reading recipes
 * from JSON and the messages for bad ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/audio/Synth.h"

using namespace Engine::Synth;
using nlohmann::json;

namespace {

// Rising zero crossings per second over [from, to) seconds.
float MeasuredFrequency(const std::vector<float>& s, float from, float to) {
  // The end is clamped to the clip, so a window may reach past it and the rate is still taken over
  // the samples that exist.
  const size_t a = size_t(from * SAMPLE_RATE), b = std::min(s.size(), size_t(to * SAMPLE_RATE));
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i)
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++crossings;
  return float(crossings) / (float(b - a) / SAMPLE_RATE);
}

// Root mean square over the samples [from, to); with the default end it runs to the end of the
// clip. The divisor is at least 1, so an empty window gives 0 instead of a division by zero.
float Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return float(std::sqrt(sum / double(std::max<size_t>(to - from, 1))));
}

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

// The envelope is filled by position: attack, decay, sustain level, held time, release. The third
// value is a level and the others are times, so the tone lasts seconds + 0.002 and stays at full
// level in between.
EffectRecipe Tone(Wave wave, float freq, float seconds) {
  EffectRecipe r;
  Layer l;
  l.wave = wave;
  l.freq = freq;
  l.env = {0.001f, 0.0f, 1.0f, seconds, 0.001f};
  r.layers.push_back(l);
  return r;
}

}  // namespace

TEST(SynthTest, EveryOscillatorSoundsAtItsFrequency) {
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    auto s = RenderEffect(Tone(w, 440.0f, 0.5f));
    // Over 0.4 s one crossing counts for 2.5 Hz, so the tolerance allows two miscounts. The window
    // leaves out the attack and the release.
    EXPECT_NEAR(MeasuredFrequency(s, 0.05f, 0.45f), 440.0f, 6.0f) << int(w);
    // Tone leaves normalize at its default, which scales the peak to 0.9.
    EXPECT_NEAR(Peak(s), 0.9f, 1e-3f) << int(w);
  }
}

TEST(SynthTest, NoiseRateGivesNoiseAPitch) {
  auto white = RenderEffect(Tone(Wave::Noise, 0.0f, 0.5f));
  auto slow = RenderEffect(Tone(Wave::Noise, 500.0f, 0.5f));
  // Neighbouring independent values cross zero upward about one time in four, so 500 draws a
  // second give roughly 125 crossings, while white noise gives thousands.
  EXPECT_GT(MeasuredFrequency(white, 0.05f, 0.45f), 5000.0f);
  EXPECT_LT(MeasuredFrequency(slow, 0.05f, 0.45f), 400.0f);
  // A silent clip would also pass the low-rate check above.
  EXPECT_GT(Rms(slow), 0.2f);
}

TEST(SynthTest, EnvelopeShapesLevelAndLength) {
  EffectRecipe r = Tone(Wave::Sine, 1000.0f, 0.0f);
  // The phases end at 10, 110, 310 and 410 ms, which gives the expected length and the windows
  // below. The 0.0f passed to Tone no longer matters once this is set.
  r.layers[0].env = {0.01f, 0.1f, 0.5f, 0.2f, 0.1f};
  r.normalize = 0.0f;
  auto s = RenderEffect(r);
  EXPECT_EQ(s.size(), size_t(0.41f * SAMPLE_RATE + 0.5f));
  const size_t ms = SAMPLE_RATE / 1000;
  // A sine of amplitude A has an RMS of A / sqrt(2), so the factor turns RMS back into amplitude.
  // Over the first half of the attack the level climbs from 0 to 0.5, on average 0.25.
  EXPECT_NEAR(Rms(s, 0, 5 * ms) * std::sqrt(2.0f), 0.25f, 0.1f);     // rising
  EXPECT_NEAR(Rms(s, 150 * ms, 300 * ms) * std::sqrt(2.0f), 0.5f, 0.01f);  // sustained
  // A straight-line release from 0.5 would still be at 0.05 when this window opens and give an RMS
  // near 0.02, so the bound asks for a curve that drops faster at first.
  EXPECT_LT(Rms(s, 400 * ms, 410 * ms), 0.01f);                        // released
}

TEST(SynthTest, PitchSlidesFromStartToEnd) {
  for (Slide mode : {Slide::Exponential, Slide::Linear}) {
    EffectRecipe r = Tone(Wave::Sine, 2000.0f, 0.5f);
    r.layers[0].freqEnd = 500.0f;
    r.layers[0].slide = mode;
    r.layers[0].slideTime = 0.25f;
    auto s = RenderEffect(r);
    EXPECT_GT(MeasuredFrequency(s, 0.0f, 0.03f), 1700.0f);
    // From 0.25 s on the slide is over and the pitch must stay at its end value.
    EXPECT_NEAR(MeasuredFrequency(s, 0.3f, 0.5f), 500.0f, 10.0f);
    // Halfway through, an exponential slide has gone further down in hertz than a linear one.
    const float mid = MeasuredFrequency(s, 0.115f, 0.135f);
    // At 0.125 s, half of slideTime, the exponential slide is at the geometric mean, sqrt(2000 *
    // 500) = 1000 Hz, and the linear one at the plain mean, 1250 Hz. The 20 ms window counts in
    // steps of 50 Hz, hence the wide tolerance.
    if (mode == Slide::Exponential) EXPECT_NEAR(mid, 1000.0f, 150.0f);
    else EXPECT_NEAR(mid, 1250.0f, 150.0f);
  }
}

TEST(SynthTest, FiltersRemoveTheirBand) {
  EffectRecipe noise = Tone(Wave::Noise, 0.0f, 0.5f);
  // Normalizing would bring the filtered clip back to the same peak and hide what the filter took
  // away.
  noise.normalize = 0.0f;
  EffectRecipe dark = noise;
  dark.layers[0].lowpass = 500.0f;
  EffectRecipe thin = Tone(Wave::Sine, 100.0f, 0.5f);
  thin.normalize = 0.0f;
  EffectRecipe thinHp = thin;
  thinHp.layers[0].highpass = 3000.0f;
  EXPECT_LT(Rms(RenderEffect(dark)), 0.3f * Rms(RenderEffect(noise)));
  // The first 2000 samples are skipped so that the onset does not count. At 100 Hz, a thirtieth of
  // the cutoff, a first-order high-pass would still let about 3% through, so 1% calls for a
  // steeper filter.
  EXPECT_LT(Rms(RenderEffect(thinHp), 2000), 0.01f * Rms(RenderEffect(thin), 2000));

  // A sweeping low-pass opens up: later noise is brighter than earlier noise.
  EffectRecipe sweep = noise;
  sweep.layers[0].lowpass = 200.0f;
  sweep.layers[0].lowpassEnd = 8000.0f;
  auto s = RenderEffect(sweep);
  // Crossings serve as a measure of brightness here: the more high frequencies pass, the more
  // often noise changes sign.
  EXPECT_GT(MeasuredFrequency(s, 0.4f, 0.5f), 2.0f * MeasuredFrequency(s, 0.0f, 0.1f));
}

TEST(SynthTest, LayersAddUpAndDelayStartsLater) {
  EffectRecipe r = Tone(Wave::Sine, 440.0f, 0.1f);
  // A copy, so the delay moves the second layer alone. Each layer lasts 0.102 s, which puts the
  // end of the late one at 0.302 s.
  Layer late = r.layers[0];
  late.delay = 0.2f;
  r.layers.push_back(late);
  r.normalize = 0.0f;
  auto s = RenderEffect(r);
  // The clip spans both layers, and then the DC filter settles for a few hundredths.
  EXPECT_GE(float(s.size()) / SAMPLE_RATE, 0.302f - 1e-3f);
  EXPECT_LT(float(s.size()) / SAMPLE_RATE, 0.302f + 0.08f);
  // Between the layers only that filter's slow settling, 50 dB under the tone.
  EXPECT_LT(Rms(s, size_t(0.12f * SAMPLE_RATE), size_t(0.19f * SAMPLE_RATE)), 0.005f);
  // A full-level sine has an RMS of 0.707, so the second layer plays at its own level.
  EXPECT_GT(Rms(s, size_t(0.22f * SAMPLE_RATE), size_t(0.28f * SAMPLE_RATE)), 0.5f);
}

TEST(SynthTest, VariantsAreDistinctClipsAroundTheAuthoredPitch) {
  EffectRecipe r = Tone(Wave::Square, 600.0f, 0.2f);
  r.variants = 3;
  // Two semitones are a factor of 2^(2/12) = 1.122, so a variant lies at most 12.2% from 600 Hz;
  // the 13% bound below adds room for the crossing count.
  r.variantPitch = 2.0f;
  auto clips = SynthesizeEffect("Shoot", r, 7);
  // Stops the test on a wrong count, since the lines below index up to clips[2].
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[0]->Name(), "Shoot");
  // The first clip keeps the plain name and the authored pitch; later ones carry their number
  // counted from 1.
  EXPECT_EQ(clips[2]->Name(), "Shoot#3");
  const std::vector<float> a(clips[0]->Samples().begin(), clips[0]->Samples().end());
  EXPECT_NEAR(MeasuredFrequency(a, 0.02f, 0.18f), 600.0f, 10.0f);
  for (size_t i = 1; i < 3; ++i) {
    const std::vector<float> b(clips[i]->Samples().begin(), clips[i]->Samples().end());
    const float f = MeasuredFrequency(b, 0.02f, 0.18f);
    EXPECT_GT(std::abs(f - 600.0f), 1.0f);
    EXPECT_LT(std::abs(f - 600.0f), 600.0f * 0.13f);
  }
  // The same seed builds the same sound.
  auto again = SynthesizeEffect("Shoot", r, 7);
  EXPECT_TRUE(std::equal(again[1]->Samples().begin(), again[1]->Samples().end(), clips[1]->Samples().begin()));
}

TEST(SynthTest, ClipsEndWithoutAClick) {
  auto s = RenderEffect(Tone(Wave::Square, 300.0f, 0.1f));
  // A square wave stays at full swing until the release, so a cut without a fade would leave a
  // last sample near 0.9.
  EXPECT_LT(std::abs(s.back()), 0.02f);
}

TEST(SynthTest, LopsidedWavesLoseTheirOffsetButNotTheirLevelAndStartFromSilence) {
  // A pulse of duty d swinging +-1 sits at 2d - 1 on average. Without that offset it reaches
  // 2 max(d, 1 - d) from its mean with an RMS of 2 sqrt(d (1 - d)); normalised to a 0.9 peak
  // it keeps 0.9 sqrt(d (1 - d)) / max(d, 1 - d). Noise drawn 40 times a second wanders far
  // from zero for a quarter second; a 15 ms tick is shorter than the filter takes to settle.
  struct Case { Wave wave; float freq, duty, seconds; std::optional<float> rms; };
  // For a duty of 0.5 this gives 0.9, for 0.2 it gives 0.9 * 0.4 / 0.8 = 0.45, and for 0.7 about
  // 0.59.
  const auto pulseRms = [](float d) { return 0.9f * std::sqrt(d * (1.0f - d)) / std::max(d, 1.0f - d); };
  const Case cases[] = {
      {Wave::Square, 500.0f, 0.5f, 0.3f, pulseRms(0.5f)},
      {Wave::Square, 500.0f, 0.2f, 0.3f, pulseRms(0.2f)},
      {Wave::Square, 500.0f, 0.7f, 0.3f, pulseRms(0.7f)},
      {Wave::Square, 1800.0f, 0.4f, 0.015f, std::nullopt},
      {Wave::Noise, 40.0f, 0.5f, 0.25f, std::nullopt},
  };
  for (const Case& c : cases) {
    EffectRecipe r = Tone(c.wave, c.freq, c.seconds);
    r.layers[0].duty = c.duty;
    const auto s = RenderEffect(r);
    double sum = 0;
    for (float v : s) sum += v;
    const float peak = Peak(s);
    EXPECT_NEAR(peak, 0.9f, 1e-3f) << int(c.wave) << " " << c.duty;
    // The limit is relative to the peak: at 0.9 the mean may be at most 0.0009 either way.
    EXPECT_LT(std::abs(sum / double(s.size())), 1e-3 * peak) << int(c.wave) << " " << c.duty << " " << c.seconds;
    // The tick and the noise have no expected RMS: the tick ends long before the 0.1 to 0.25 s
    // window, and the level of random values has no closed formula.
    if (c.rms) {
      // Within half a decibel: the filter barely tilts the flat tops of the wave.
      EXPECT_NEAR(20.0f * std::log10(Rms(s, SAMPLE_RATE / 10, SAMPLE_RATE / 4) / *c.rms), 0.0f, 0.5f) << c.duty;
    }
    // The 1 ms attack rises from silence: no step at the start.
    const size_t attack = SAMPLE_RATE / 1000;
    // Sample i may reach at most (i + 1) / attack of the peak, a straight ramp. An offset removed
    // by shifting the whole clip would break this at the first sample. ASSERT ends the test there
    // rather than reporting each later sample.
    for (size_t i = 0; i < attack; ++i) ASSERT_LE(std::abs(s[i]), peak * float(i + 1) / float(attack)) << i;
  }
}

TEST(SynthTest, RecipesReadFromJson) {
  const auto r = ParseEffectRecipe(json::parse(R"({
    "layers": [ { "wave": "saw", "freq": 220, "freqEnd": 110, "slide": "linear",
                  "env": { "attack": 0.01, "decay": 0.2, "sustain": 0.3, "release": 0.1 },
                  "lowpass": 3000, "lowpassEnd": 500, "gain": 0.5, "delay": 0.05 },
                { "wave": "noise" } ],
    "gain": 0.8, "variants": 2, "variantPitch": 1 })"));
  ASSERT_EQ(r.layers.size(), 2u);
  EXPECT_EQ(r.layers[0].wave, Wave::Saw);
  EXPECT_EQ(r.layers[0].slide, Slide::Linear);
  EXPECT_FLOAT_EQ(r.layers[0].freqEnd, 110.0f);
  EXPECT_FLOAT_EQ(r.layers[0].env.sustain, 0.3f);
  EXPECT_FLOAT_EQ(r.layers[0].lowpassEnd, 500.0f);
  EXPECT_FLOAT_EQ(r.layers[0].delay, 0.05f);
  // The second layer names only its wave, so its frequency comes from the defaults.
  EXPECT_EQ(r.layers[1].freq, 0.0f);  // noise defaults to white
  EXPECT_EQ(r.variants, 2);
  EXPECT_FLOAT_EQ(r.gain, 0.8f);
}

TEST(SynthTest, MalformedRecipesNameTheFieldAndTheProblem) {
  struct Case { const char* text; const char* message; };
  // An empty layer {} is valid, so those cases fail only on the field under test. For the cost
  // limits, a delay of 4 s with 4 s of decay and 4 s of release makes 12 s, over the 10 s for one
  // layer. Two 8 s layers pass that limit but come to 64 s over four variants, against 30 s. A
  // hold of 1e39 is beyond a float and has to be refused as the number written.
  const Case cases[] = {
      {R"([1, 2])", "recipe: expected an object, got a list of 2 items"},
      {R"({})", "recipe: layers: missing"},
      {R"({"layers": []})", "recipe: layers: expected 1 to 16 items, got 0"},
      {R"({"layers": [{"wave": "sqare"}]})", "recipe: layers[0].wave: unknown wave \"sqare\" (sine, square, saw, triangle or noise)"},
      {R"({"layers": [{}, {"freq": "high"}]})", "recipe: layers[1].freq: expected a number, got \"high\""},
      {R"({"layers": [{"freq": -5}]})", "recipe: layers[0].freq: -5 is outside 0..80000"},
      {R"({"layers": [{"env": {"atack": 0.1}}]})", "recipe: layers[0].env.atack: unknown field"},
      {R"({"layers": [{"env": {"attack": 0, "decay": 0, "release": 0}}]})", "recipe: layers[0].env: the envelope has no length"},
      {R"({"layers": [{"lowpassEnd": 300}]})", "recipe: layers[0].lowpassEnd: needs \"lowpass\""},
      {R"({"layers": [{}], "variants": 2.5})", "recipe: variants: expected a whole number, got 2.5"},
      {R"({"layers": [{}], "volume": 1})", "recipe: volume: unknown field"},
      // What the synthesis may cost: one layer, then all of them over the variants.
      {R"({"layers": [{"delay": 4, "env": {"decay": 4, "release": 4}}]})", "recipe: layers[0]: lasts longer than 10 s with its delay"},
      {R"({"layers": [{"env": {"decay": 8}}, {"env": {"decay": 8}}], "variants": 4})",
       "recipe: renders more than 30 s of layers over its variants"},
      {R"({"layers": [{"env": {"hold": 1e39}}]})", "recipe: layers[0].env.hold: 1e+39 is outside 0..10"},
  };
  for (const Case& c : cases) {
    try {
      ParseEffectRecipe(json::parse(c.text));
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const SynthError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}
