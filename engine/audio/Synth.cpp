#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Synth {

namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
// Cut-offs are recomputed this often while they sweep: tan() per sample buys nothing audible.
constexpr size_t FILTER_UPDATE = 32;
constexpr size_t END_FADE = 64;

struct Rng {
  uint32_t state;
  explicit Rng(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
  // -1..1
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) * (2.0f / 4294967295.0f) - 1.0f;
  }
};

// Removes the step of a hard edge (saw, square) so high notes do not alias into harshness.
inline float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// State-variable filter (topology-preserving form): stable while the cut-off moves.
struct Svf {
  float a1 = 0, a2 = 0, a3 = 0, k = 1.414f;
  float ic1 = 0, ic2 = 0;
  void Set(float cutoff, float q) {
    const float fc = std::clamp(cutoff, 10.0f, 0.45f * float(SAMPLE_RATE));
    const float g = std::tan(std::numbers::pi_v<float> * fc / float(SAMPLE_RATE));
    k = 1.0f / std::max(q, 0.1f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // Returns low-pass; high-pass through the out-parameter.
  float Process(float v0, float& high) {
    const float v3 = v0 - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    high = v0 - k * v1 - v2;
    return v2;
  }
};

inline float Sweep(float from, float to, float u) {
  if (to < 0.0f || u >= 1.0f) return to < 0.0f ? from : to;
  if (from > 0.0f && to > 0.0f) return from * std::pow(to / from, u);
  return from + (to - from) * u;
}

size_t Samples(float seconds) { return size_t(std::max(seconds, 0.0f) * float(SAMPLE_RATE) + 0.5f); }

}  // namespace

size_t LayerSamples(const Layer& layer, float noteHold) {
  Envelope env = layer.env;
  if (noteHold >= 0.0f) env.hold = noteHold;
  return Samples(layer.delay) + Samples(env.Length());
}

namespace {

// sin(2 pi p) for p in [0, 1): folded to a quarter wave, then a degree-9 series (error < 4e-6).
inline float Sin01(float p) {
  float x = (p < 0.5f ? p : p - 1.0f) * TWO_PI;  // -pi .. pi
  constexpr float HALF_PI = 0.5f * std::numbers::pi_v<float>;
  if (x > HALF_PI) x = std::numbers::pi_v<float> - x;
  else if (x < -HALF_PI) x = -std::numbers::pi_v<float> - x;
  const float x2 = x * x;
  return x * (1.0f + x2 * (-1.0f / 6.0f + x2 * (1.0f / 120.0f + x2 * (-1.0f / 5040.0f + x2 * (1.0f / 362880.0f)))));
}

// A soft clipper shaped like tanh, saturating at +-1 beyond 3.
inline float SoftClip(float x) {
  if (x > 3.0f) return 1.0f;
  if (x < -3.0f) return -1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

struct Osc {
  float phase = 0.0f;
  float noise = 0.0f, noiseClock = 0.0f;
  Rng rng;
  explicit Osc(uint32_t seed) : rng(seed) { noise = rng.Next(); }
};

// One oscillator sample; the wave is a template argument so the per-sample loop has no switch.
template <Wave W>
inline float Oscillate(Osc& o, float f, float dt, float duty, float invRate) {
  float v;
  if constexpr (W == Wave::Sine) {
    v = Sin01(o.phase);
  } else if constexpr (W == Wave::Square) {
    v = o.phase < duty ? 1.0f : -1.0f;
    v += PolyBlep(o.phase, dt);
    float p2 = o.phase + 1.0f - duty;
    if (p2 >= 1.0f) p2 -= 1.0f;
    v -= PolyBlep(p2, dt);
  } else if constexpr (W == Wave::Saw) {
    v = 2.0f * o.phase - 1.0f - PolyBlep(o.phase, dt);
  } else if constexpr (W == Wave::Triangle) {
    v = 1.0f - 4.0f * std::abs(o.phase - 0.5f);
  } else {
    if (f <= 0.0f) {
      o.noise = o.rng.Next();
    } else {
      o.noiseClock += f * invRate;
      if (o.noiseClock >= 1.0f) {
        o.noiseClock -= std::floor(o.noiseClock);
        o.noise = o.rng.Next();
      }
    }
    v = o.noise;
  }
  o.phase += dt;
  if (o.phase >= 1.0f) o.phase -= 1.0f;
  return v;
}

template <Wave W>
void RenderWave(const Layer& layer, const Envelope& env, float* out, size_t count, uint32_t seed, float f0, float f1) {
  const size_t nA = Samples(env.attack), nD = Samples(env.decay), nH = Samples(env.hold), nR = Samples(env.release);
  const size_t total = nA + nD + nH + nR;
  const float invRate = 1.0f / float(SAMPLE_RATE);
  const float layerSeconds = float(total) * invRate;
  const float slideT = layer.slideTime > 0.0f ? layer.slideTime : layerSeconds;
  const float filterT = layer.filterTime > 0.0f ? layer.filterTime : layerSeconds;
  const float releaseFrom = (nD > 0 || nH > 0) ? env.sustain : 1.0f;
  const float driveK = 1.0f + layer.drive * 4.0f;
  const bool drive = layer.drive > 0.0f;
  const float driveNorm = drive ? 1.0f / SoftClip(driveK) : 1.0f;
  const bool lp = layer.lowpass > 0.0f, hp = layer.highpass > 0.0f;
  const bool sweepsFilter = layer.lowpassEnd >= 0.0f || layer.highpassEnd >= 0.0f;
  const float duty = std::clamp(layer.duty, 0.05f, 0.95f);
  const bool vibrato = layer.vibratoDepth > 0.0f;
  const float vibratoStep = layer.vibratoRate * invRate;

  // The slide is stepped, not recomputed: one multiply (or add) per sample.
  const size_t slideSamples = std::max<size_t>(1, size_t(slideT * float(SAMPLE_RATE)));
  const bool slides = f1 != f0;
  const bool exponential = layer.slide == Slide::Exponential && f0 > 0.0f && f1 > 0.0f;
  const float slideStep = !slides ? 0.0f
                          : exponential ? std::pow(f1 / f0, 1.0f / float(slideSamples))
                                        : (f1 - f0) / float(slideSamples);

  Osc osc(seed * 2654435761u + 12345u);
  Svf low, high;
  float f = f0, vibratoPhase = 0.0f;
  auto setFilters = [&](size_t i) {
    const float u = std::min(float(i) * invRate / filterT, 1.0f);
    if (lp) low.Set(Sweep(layer.lowpass, layer.lowpassEnd, u), layer.resonance);
    if (hp) high.Set(Sweep(layer.highpass, layer.highpassEnd, u), layer.resonance);
  };
  setFilters(0);
  const bool refilter = (lp || hp) && sweepsFilter;
  size_t untilRefilter = FILTER_UPDATE;

  // The signal at sample i, before the envelope.
  auto sample = [&](size_t i) __attribute__((always_inline)) {
    if (refilter && --untilRefilter == 0) {
      untilRefilter = FILTER_UPDATE;
      setFilters(i);
    }
    if (slides) {
      if (i < slideSamples) f = exponential ? f * slideStep : f + slideStep;
      else f = f1;
    }
    float fNow = f;
    if (vibrato) {
      fNow *= 1.0f + layer.vibratoDepth * Sin01(vibratoPhase);
      vibratoPhase += vibratoStep;
      if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
    }
    const float dt = std::clamp(fNow * invRate, 0.0f, 0.5f);
    float v = Oscillate<W>(osc, fNow, dt, duty, invRate);
    if (drive) v = SoftClip(v * driveK) * driveNorm;
    if (lp) {
      float unused;
      v = low.Process(v, unused);
    }
    if (hp) high.Process(v, v);
    return v * layer.gain;
  };

  // The envelope stage by stage, so the per-sample work holds no stage test.
  const float sustain = env.sustain;
  const size_t ends[4] = {nA, nA + nD, nA + nD + nH, total};
  size_t i = 0;
  for (const size_t stop = std::min(ends[0], count); i < stop; ++i) out[i] += sample(i) * (float(i) / float(nA));
  for (const size_t stop = std::min(ends[1], count); i < stop; ++i) {
    const float u = 1.0f - float(i - ends[0]) / float(nD);
    out[i] += sample(i) * (sustain + (1.0f - sustain) * u * u);
  }
  for (const size_t stop = std::min(ends[2], count); i < stop; ++i) out[i] += sample(i) * sustain;
  const float releaseRate = 1.0f / float(std::max<size_t>(nR, 1));
  for (const size_t stop = std::min(ends[3], count); i < stop; ++i) {
    const float u = 1.0f - float(i - ends[2]) * releaseRate;
    out[i] += sample(i) * (releaseFrom * u * u);
  }
}

}  // namespace

void RenderLayer(const Layer& layer, float* out, size_t outCount, size_t offset, uint32_t seed, float noteFreq,
                 float noteHold, float pitchScale) {
  Envelope env = layer.env;
  if (noteHold >= 0.0f) env.hold = noteHold;
  const size_t start = offset + Samples(layer.delay);
  const size_t total = Samples(env.attack) + Samples(env.decay) + Samples(env.hold) + Samples(env.release);
  if (total == 0 || start >= outCount) return;
  const size_t count = std::min(total, outCount - start);
  const float tune = pitchScale * std::exp2(layer.detune / 1200.0f);
  const float scale = noteFreq > 0.0f ? noteFreq : 1.0f;
  const float f0 = layer.freq * scale * tune;
  const float f1 = layer.freqEnd < 0.0f ? f0 : layer.freqEnd * scale * tune;
  float* dst = out + start;
  switch (layer.wave) {
    case Wave::Sine: RenderWave<Wave::Sine>(layer, env, dst, count, seed, f0, f1); break;
    case Wave::Square: RenderWave<Wave::Square>(layer, env, dst, count, seed, f0, f1); break;
    case Wave::Saw: RenderWave<Wave::Saw>(layer, env, dst, count, seed, f0, f1); break;
    case Wave::Triangle: RenderWave<Wave::Triangle>(layer, env, dst, count, seed, f0, f1); break;
    case Wave::Noise: RenderWave<Wave::Noise>(layer, env, dst, count, seed, f0, f1); break;
  }
}

namespace {

// A first-order high-pass: what an asymmetric wave adds on average (a pulse of duty 0.3 sits
// at -0.4) goes, and a clip repeated fast no longer thumps.
class DcBlocker {
 public:
  explicit DcBlocker(float cutoff) : m_Pole(std::exp(-TWO_PI * cutoff / float(SAMPLE_RATE))) {}
  float operator()(float x) {
    m_Out = x - m_In + m_Pole * m_Out;
    m_In = x;
    return m_Out;
  }
  // The next output once the input has fallen silent.
  float Ringing() const { return m_Pole * m_Out; }

 private:
  float m_Pole;
  float m_In = 0.0f, m_Out = 0.0f;
};

// Far enough below hearing that the phase shift of the cut barely reshapes the lowest notes
// and booms (a reshaped wave peaks higher, so normalised it would sound quieter).
constexpr float DC_CUTOFF = 10.0f;
// A clip shorter than the high-pass's time constant gives its DC back after it ends; the clip
// keeps that ringing until it is this far below the clip's peak, so its mean is nil too.
constexpr float RINGING_FLOOR = 1e-3f;

void RemoveDc(std::vector<float>& samples, Ending ending) {
  DcBlocker filter(DC_CUTOFF);
  // A first pass over a loop settles the filter on the state the loop's end hands its start.
  if (ending == Ending::Loop)
    for (float s : samples) filter(s);
  float peak = 0.0f;
  for (float& s : samples) {
    s = filter(s);
    peak = std::max(peak, std::abs(s));
  }
  if (ending == Ending::Fade)
    while (std::abs(filter.Ringing()) > RINGING_FLOOR * peak) samples.push_back(filter(0.0f));
}

}  // namespace

void Finish(std::vector<float>& samples, float gain, float normalizePeak, Ending ending) {
  RemoveDc(samples, ending);
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  float k = gain;
  if (normalizePeak > 0.0f && peak > 0.0f) k *= normalizePeak / peak;
  const size_t n = samples.size();
  const size_t fade = ending == Ending::Fade ? std::min(END_FADE, n) : 0;
  for (size_t i = 0; i < n; ++i) {
    float s = samples[i] * k;
    if (fade && i >= n - fade) s *= float(n - i) / float(fade + 1);
    samples[i] = s;
  }
}

std::vector<float> RenderEffect(const EffectRecipe& recipe, uint32_t seed, float pitchScale) {
  size_t length = 0;
  for (const Layer& l : recipe.layers) length = std::max(length, LayerSamples(l));
  std::vector<float> samples(length, 0.0f);
  uint32_t layerSeed = seed;
  for (const Layer& l : recipe.layers)
    RenderLayer(l, samples.data(), samples.size(), 0, layerSeed++, 0.0f, -1.0f, pitchScale);
  Finish(samples, recipe.gain, recipe.normalize);
  return samples;
}

std::vector<AudioClipPtr> SynthesizeEffect(const std::string& name, const EffectRecipe& recipe, uint32_t seed) {
  std::vector<AudioClipPtr> clips;
  const int variants = std::max(recipe.variants, 1);
  Rng rng(seed ^ 0xA5A5A5u);
  for (int v = 0; v < variants; ++v) {
    // The first variant keeps the authored pitch; the others spread around it.
    const float semis = v == 0 ? 0.0f : rng.Next() * recipe.variantPitch;
    auto samples = RenderEffect(recipe, seed + uint32_t(v) * 7919u, std::exp2(semis / 12.0f));
    const std::string clipName = v == 0 ? name : name + "#" + std::to_string(v + 1);
    clips.push_back(std::make_shared<AudioClip>(clipName, std::move(samples), SAMPLE_RATE));
  }
  return clips;
}

}  // namespace Engine::Synth
