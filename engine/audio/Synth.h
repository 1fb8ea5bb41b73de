#pragma once
// Sound synthesis: every clip the game plays is built here at start from a small recipe.
// A recipe is a few layers summed together; each layer is one oscillator (or noise) with a
// pitch slide, vibrato, an ADSR envelope, optional drive and a low-pass and high-pass filter
// whose cut-offs can sweep. Recipes come from JSON (see ParseEffectRecipe); music uses the
// same layers as instruments (engine/audio/Music.h).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataFile.h"

namespace Engine::Synth {

inline constexpr int SAMPLE_RATE = 44100;
// Raised whenever a recipe would render differently, so cached clips are made again
// (2: every clip is high-passed to take out its DC).
inline constexpr uint32_t VERSION = 2;

// A recipe that cannot be read; what() names the file, the field and the problem.
using SynthError = DataError;

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class Slide { Exponential, Linear };

struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.0f;   // level held after the decay, 0..1
  float hold = 0.0f;      // seconds at the sustain level
  float release = 0.05f;
  float Length() const { return attack + decay + hold + release; }
};

struct Layer {
  Wave wave = Wave::Sine;
  // Hertz for effects; for an instrument, a multiple of the note's frequency.
  float freq = 440.0f;
  float freqEnd = -1.0f;  // < 0: no slide
  Slide slide = Slide::Exponential;
  float slideTime = -1.0f;  // < 0: over the whole layer
  float duty = 0.5f;        // square waves
  float vibratoRate = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the frequency
  // Noise is a new random value this many times a second (0: every sample), which gives it
  // a pitch: low rates crunch, high rates hiss.
  float noiseRate = 0.0f;
  float detune = 0.0f;  // cents
  float drive = 0.0f;   // soft clipping amount, 0 = clean
  float lowpass = 0.0f;  // Hz, 0 = off
  float lowpassEnd = -1.0f;
  float highpass = 0.0f;
  float highpassEnd = -1.0f;
  float resonance = 0.707f;  // filter Q
  float filterTime = -1.0f;  // < 0: sweeps over the whole layer
  Envelope env;
  float gain = 1.0f;
  float delay = 0.0f;  // seconds before the layer starts
};

struct EffectRecipe {
  std::vector<Layer> layers;
  float gain = 1.0f;
  float normalize = 0.9f;  // peak after mixing; 0 keeps the raw level
  int variants = 1;        // clips rendered, each slightly detuned
  float variantPitch = 0.0f;  // semitones of random spread between variants
};

// Adds the layer into out starting at sample `offset`. For an instrument note, noteFreq
// scales the layer's frequencies and noteHold replaces the envelope's hold.
void RenderLayer(const Layer& layer, float* out, size_t outCount, size_t offset, uint32_t seed,
                 float noteFreq = 0.0f, float noteHold = -1.0f, float pitchScale = 1.0f);
// Samples a layer spans (delay included).
size_t LayerSamples(const Layer& layer, float noteHold = -1.0f);

// How a clip ends: faded out, or wrapping round to its own start.
enum class Ending { Fade, Loop };

// Takes out the DC (a high-pass far below hearing), peak-normalises and, for a clip that
// fades, lets the high-pass ring out and fades the last milliseconds so it never ends on a
// click. A loop is filtered as if it had always been playing, so its seam stays seamless.
void Finish(std::vector<float>& samples, float gain, float normalizePeak, Ending ending = Ending::Fade);

std::vector<float> RenderEffect(const EffectRecipe& recipe, uint32_t seed = 1, float pitchScale = 1.0f);
// One clip per variant, named name, name#2, ...
std::vector<AudioClipPtr> SynthesizeEffect(const std::string& name, const EffectRecipe& recipe, uint32_t seed = 1);

// What a recipe may ask for, so that no file makes the synthesis take minutes or gigabytes.
inline constexpr float MAX_STAGE_SECONDS = 10.0f;  // an envelope stage, a delay, a sweep
inline constexpr size_t MAX_EFFECT_LAYERS = 16;
inline constexpr int MAX_EFFECT_VARIANTS = 16;
inline constexpr float MAX_EFFECT_SECONDS = 10.0f;           // one layer, its delay included
inline constexpr float MAX_EFFECT_RENDERED_SECONDS = 30.0f;  // every layer of every variant

// Throws SynthError naming the source and the field below `path`, e.g.
// "sounds.json: events.Hit.Synth.layers[1].wave: unknown wave \"sqare\"".
EffectRecipe ParseEffectRecipe(const nlohmann::json& j, const std::string& source = "recipe", const std::string& path = {});
Layer ParseLayer(const nlohmann::json& j, const std::string& source, const std::string& path);

}  // namespace Engine::Synth
