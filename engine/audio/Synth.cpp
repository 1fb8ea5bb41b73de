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

void RenderLayer(const Layer& layer, float* out, size_t outCount, size_t offset, uint32_t seed, float noteFreq,
                 float noteHold, float pitchScale) {
  Envelope env = layer.env;
  if (noteHold >= 0.0f) env.hold = noteHold;
  const size_t start = offset + Samples(layer.delay);
  const size_t nA = Samples(env.attack), nD = Samples(env.decay), nH = Samples(env.hold), nR = Samples(env.release);
  const size_t total = nA + nD + nH + nR;
  if (total == 0 || start >= outCount) return;
  const size_t count = std::min(total, outCount - start);

  const float tune = pitchScale * std::exp2(layer.detune / 1200.0f);
  const float scale = noteFreq > 0.0f ? noteFreq : 1.0f;
  const float f0 = layer.freq * scale * tune;
  const float f1 = layer.freqEnd < 0.0f ? f0 : layer.freqEnd * scale * tune;
  const float layerSeconds = float(total) / float(SAMPLE_RATE);
  const float slideT = layer.slideTime > 0.0f ? layer.slideTime : layerSeconds;
  const float filterT = layer.filterTime > 0.0f ? layer.filterTime : layerSeconds;
  const float releaseFrom = (nD > 0 || nH > 0) ? env.sustain : 1.0f;
  const float driveK = 1.0f + layer.drive * 4.0f;
  const float driveNorm = layer.drive > 0.0f ? 1.0f / std::tanh(driveK) : 1.0f;
  const bool lp = layer.lowpass > 0.0f, hp = layer.highpass > 0.0f;
  const bool sweepsFilter = layer.lowpassEnd >= 0.0f || layer.highpassEnd >= 0.0f;

  Rng rng(seed * 2654435761u + 12345u);
  Svf low, high;
  float phase = 0.0f, noise = rng.Next(), noiseClock = 0.0f;
  const float invRate = 1.0f / float(SAMPLE_RATE);

  for (size_t i = 0; i < count; ++i) {
    const float t = float(i) * invRate;
    if ((lp || hp) && (i == 0 || (sweepsFilter && i % FILTER_UPDATE == 0))) {
      const float u = std::min(t / filterT, 1.0f);
      if (lp) low.Set(Sweep(layer.lowpass, layer.lowpassEnd, u), layer.resonance);
      if (hp) high.Set(Sweep(layer.highpass, layer.highpassEnd, u), layer.resonance);
    }
    float f = f1 == f0 ? f0
                       : (layer.slide == Slide::Linear ? f0 + (f1 - f0) * std::min(t / slideT, 1.0f)
                                                       : Sweep(f0, f1, std::min(t / slideT, 1.0f)));
    if (layer.vibratoDepth > 0.0f) f *= 1.0f + layer.vibratoDepth * std::sin(TWO_PI * layer.vibratoRate * t);
    const float dt = std::clamp(f * invRate, 0.0f, 0.5f);

    float v;
    switch (layer.wave) {
      case Wave::Sine: v = std::sin(TWO_PI * phase); break;
      case Wave::Square: {
        const float duty = std::clamp(layer.duty, 0.05f, 0.95f);
        v = phase < duty ? 1.0f : -1.0f;
        v += PolyBlep(phase, dt);
        float p2 = phase + 1.0f - duty;
        if (p2 >= 1.0f) p2 -= 1.0f;
        v -= PolyBlep(p2, dt);
        break;
      }
      case Wave::Saw: v = 2.0f * phase - 1.0f - PolyBlep(phase, dt); break;
      case Wave::Triangle: v = 1.0f - 4.0f * std::abs(phase - 0.5f); break;
      case Wave::Noise:
      default:
        if (f <= 0.0f) {
          noise = rng.Next();
        } else {
          noiseClock += f * invRate;
          if (noiseClock >= 1.0f) {
            noiseClock -= std::floor(noiseClock);
            noise = rng.Next();
          }
        }
        v = noise;
        break;
    }
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;

    if (layer.drive > 0.0f) v = std::tanh(v * driveK) * driveNorm;
    if (lp) {
      float unused;
      v = low.Process(v, unused);
    }
    if (hp) high.Process(v, v);

    float e;
    if (i < nA) e = float(i) / float(nA);
    else if (i < nA + nD) {
      const float u = 1.0f - float(i - nA) / float(nD);
      e = env.sustain + (1.0f - env.sustain) * u * u;
    } else if (i < nA + nD + nH) e = env.sustain;
    else {
      const float u = 1.0f - float(i - nA - nD - nH) / float(std::max<size_t>(nR, 1));
      e = releaseFrom * u * u;
    }
    out[start + i] += v * e * layer.gain;
  }
}

void Finish(std::vector<float>& samples, float gain, float normalizePeak, bool fadeEnd) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  float k = gain;
  if (normalizePeak > 0.0f && peak > 0.0f) k *= normalizePeak / peak;
  const size_t n = samples.size();
  const size_t fade = fadeEnd ? std::min(END_FADE, n) : 0;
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
