/*
 * Opens an OpenAL device, keeps the list of voices registered on it and, on loopback and silent
 * devices, pulls the mixed sound itself. OpenDefault tries real output first, then a silent
 * loopback device, then a device with no context. Update applies the voices, turns elapsed time
 * into whole frames and mixes them in chunks through Render. The constructor makes the newest
 * device the current one, and its serial lets clips tell whether a buffer belongs to it.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

// The scratch buffer holds this many frames, so a long frame is mixed in several passes: 2500
// frames go as 1024, 1024 and 452.
constexpr size_t MIX_CHUNK_FRAMES = 1024;
constexpr int SILENT_SAMPLE_RATE = 22050;

void SetupContext() {
  // Attenuation and panning are computed by the voices themselves.
  alDistanceModel(AL_NONE);
  alDopplerFactor(0.0f);
  alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
  alListenerf(AL_GAIN, 1.0f);
}

// Gain is limited to 1 unless the extension reports a higher limit. It needs a current context, so
// the constructor calls it after alcMakeContextCurrent.
float QueryMaxGain() {
  if (alIsExtensionPresent("AL_SOFT_gain_clamp_ex")) {
    const float limit = alGetFloat(AL_GAIN_LIMIT_SOFT);
    if (limit >= 1.0f) return limit;
  }
  return 1.0f;
}

}  // namespace

AudioDevice::AudioDevice(Kind kind, ALCdevice* device, ALCcontext* context, int sampleRate, int channels)
    : m_Kind(kind),
      m_Device(device),
      m_Context(context),
      m_SampleRate(sampleRate),
      m_Channels(channels),
      m_Serial(s_NextSerial++) {
  m_Voices.reserve(256);
  m_Scratch.resize(MIX_CHUNK_FRAMES * size_t(channels));
  if (m_Context) {
    alcMakeContextCurrent(m_Context);
    SetupContext();
    m_MaxGain = QueryMaxGain();
  }
  if (s_Current) Log::Warning("Audio", "a second audio device was opened; the first one goes quiet");
  s_Current = this;
}

AudioDevice::~AudioDevice() {
  // Voices are detached while the context still exists. Detach must not call Unregister, which
  // would change the list during this loop.
  for (AudioVoice* v : m_Voices) v->Detach();
  m_Voices.clear();
  if (m_Context) {
    // The context is released from being current before it is destroyed, and the device is closed
    // last, as OpenAL expects.
    if (alcGetCurrentContext() == m_Context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_Context);
  }
  if (m_Device) alcCloseDevice(m_Device);
  // An older device may be destroyed after a newer one opened, and must then leave the newer one
  // current.
  if (s_Current == this) s_Current = nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
  // A machine without a sound card gets our one line rather than the error dump of OpenAL
  // and the system's sound libraries, which write straight to stderr while probing.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // Flushed first so that text already waiting reaches the real stderr and not /dev/null.
  std::fflush(stderr);
  const int savedErr = dup(STDERR_FILENO);
  const int devNull = open("/dev/null", O_WRONLY);
  // This redirects the descriptor for the whole process, so anything other threads write to stderr
  // during the probe is lost too. If either descriptor could not be had, the probe runs with
  // stderr unchanged.
  if (savedErr >= 0 && devNull >= 0) dup2(devNull, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (savedErr >= 0 && devNull >= 0) {
    std::fflush(stderr);
    dup2(savedErr, STDERR_FILENO);
  }
  if (devNull >= 0) close(devNull);
  if (savedErr >= 0) close(savedErr);
  if (!device) {
    Log::Info("Audio", "no sound device found; the game runs without sound");
    return OpenSilent();
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    Log::Info("Audio", "the sound device refused a context; the game runs without sound");
    return OpenSilent();
  }
  ALCint rate = 0;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  return std::unique_ptr<AudioDevice>(new AudioDevice(Kind::Output, device, context, rate > 0 ? rate : 48000, 2));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate, int channels) {
  return OpenLoopbackAs(Kind::Loopback, sampleRate, channels);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent() {
  if (auto device = OpenLoopbackAs(Kind::Silent, SILENT_SAMPLE_RATE, 1)) return device;
  // With no context and no render function, HasMixer is false, Render does nothing and Update only
  // applies the voices.
  return std::unique_ptr<AudioDevice>(new AudioDevice(Kind::Silent, nullptr, nullptr, SILENT_SAMPLE_RATE, 1));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopbackAs(Kind kind, int sampleRate, int channels) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported =
      reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !supported || !render) return nullptr;
  // Any channel count other than 2 is treated as mono, both here and in the count stored on the
  // device.
  const ALCint layout = channels == 2 ? ALC_STEREO_SOFT : ALC_MONO_SOFT;
  ALCdevice* device = open(nullptr);
  if (!device) return nullptr;
  if (!supported(device, sampleRate, layout, ALC_FLOAT_SOFT)) {
    alcCloseDevice(device);
    return nullptr;
  }
  std::vector<ALCint> attrs = {ALC_FORMAT_CHANNELS_SOFT, layout, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, sampleRate};
  // Samples are read back exactly: no limiter squashing peaks, no head-related filtering.
  if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter")) {
    attrs.push_back(ALC_OUTPUT_LIMITER_SOFT);
    attrs.push_back(ALC_FALSE);
  }
  if (alcIsExtensionPresent(device, "ALC_SOFT_HRTF")) {
    attrs.push_back(ALC_HRTF_SOFT);
    attrs.push_back(ALC_FALSE);
  }
  // OpenAL reads the attribute list up to this zero, so further attributes must be added above it.
  attrs.push_back(0);
  ALCcontext* context = alcCreateContext(device, attrs.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  auto result = std::unique_ptr<AudioDevice>(new AudioDevice(kind, device, context, sampleRate, channels == 2 ? 2 : 1));
  // Set only here, so an output device has no render function, and Render and the mixing in Update
  // skip it.
  result->m_RenderFn = reinterpret_cast<void*>(render);
  return result;
}

void AudioDevice::Render(std::span<float> out) {
  if (!m_RenderFn || out.empty()) return;
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(m_RenderFn);
  // The renderer counts frames, not floats: 2048 floats in stereo are 1024 frames.
  render(m_Device, out.data(), ALCsizei(out.size() / size_t(m_Channels)));
}

// On other kinds a request to capture is ignored without an error.
void AudioDevice::SetCapture(bool capture) { m_Capture = capture && m_Kind == Kind::Loopback; }

void AudioDevice::MixFrames(size_t frames, bool keep) {
  while (frames > 0) {
    const size_t n = std::min(frames, MIX_CHUNK_FRAMES);
    std::span<float> chunk(m_Scratch.data(), n * size_t(m_Channels));
    Render(chunk);
    if (keep) m_Captured.insert(m_Captured.end(), chunk.begin(), chunk.end());
    frames -= n;
  }
}

void AudioDevice::Update(float unscaledDeltaTime) {
  // Voices are applied before mixing, so the sound mixed for this frame already has their new
  // gains and positions.
  for (AudioVoice* v : m_Voices) v->Apply();
  if (!m_RenderFn || unscaledDeltaTime <= 0.0f) return;
  // The fraction of a frame is carried over, so mixed sound does not drift from real time. At
  // 22050 Hz a step of 1/60 s is 367.5 frames, mixed as 367 and then 368.
  m_PendingFrames += double(unscaledDeltaTime) * double(m_SampleRate);
  const double whole = std::floor(m_PendingFrames);
  m_PendingFrames -= whole;
  MixFrames(size_t(whole), m_Capture);
}

void AudioDevice::Register(AudioVoice* voice) { m_Voices.push_back(voice); }

// The last voice takes the freed place, so the list keeps no order. A voice that is not in the
// list is ignored.
void AudioDevice::Unregister(AudioVoice* voice) {
  auto it = std::find(m_Voices.begin(), m_Voices.end(), voice);
  if (it == m_Voices.end()) return;
  *it = m_Voices.back();
  m_Voices.pop_back();
}

}  // namespace Engine
