#pragma once
// The audio output. One device is current at a time; sources and clips use it.
//  - Output: the system's default sound device, mixed by OpenAL on its own thread.
//  - Loopback: mixed only when asked (ALC_SOFT_loopback), so tests can read the samples and
//    a run can be rendered to a file.
//  - Silent: no sound device on this machine; a loopback device is mixed into a scratch
//    buffer as time passes, so sounds still start, play out and end on time.
// Without OpenAL Soft's loopback extension a silent device has no mixer at all: sources
// accept every call and report that nothing plays.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Engine {

class AudioVoice;

class AudioDevice {
 public:
  enum class Kind { Output, Loopback, Silent };

  // Falls back to a silent device, with one log line, when there is no sound device.
  static std::unique_ptr<AudioDevice> OpenDefault();
  // Null when the loopback extension is missing. channels: 1 (mono) or 2 (stereo).
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = 48000, int channels = 1);
  static std::unique_ptr<AudioDevice> OpenSilent();
  // The device sources and clips use; null before one is opened.
  static AudioDevice* Current() { return s_Current; }

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  Kind GetKind() const { return m_Kind; }
  bool HasMixer() const { return m_Context != nullptr; }
  int SampleRate() const { return m_SampleRate; }
  int Channels() const { return m_Channels; }
  // Tells devices apart over a process's life (clips re-upload for a new one).
  uint64_t Serial() const { return m_Serial; }

  // Loopback only: mixes out.size() / Channels() frames now (interleaved floats).
  void Render(std::span<float> out);

  // Loopback only: while capturing, the sound mixed by Update is kept for reading.
  void SetCapture(bool capture);
  const std::vector<float>& Captured() const { return m_Captured; }
  void ClearCaptured() { m_Captured.clear(); }

  // The listener in world space: +X right, +Y up, +Z away from the viewer.
  void SetListenerPosition(const glm::vec3& position) { m_ListenerPosition = position; }
  const glm::vec3& ListenerPosition() const { return m_ListenerPosition; }

  // Once per frame with real (unscaled) time: re-applies every source's gain and position,
  // and mixes that much sound on loopback and silent devices.
  void Update(float unscaledDeltaTime);

  // The largest gain a source may take on this device.
  float MaxGain() const { return m_MaxGain; }
  size_t VoiceCount() const { return m_Voices.size(); }

 private:
  friend class AudioVoice;
  AudioDevice(Kind kind, ALCdevice_struct* device, ALCcontext_struct* context, int sampleRate, int channels);
  static std::unique_ptr<AudioDevice> OpenLoopbackAs(Kind kind, int sampleRate, int channels);
  void MixFrames(size_t frames, bool keep);
  void Register(AudioVoice* voice);
  void Unregister(AudioVoice* voice);

  Kind m_Kind;
  ALCdevice_struct* m_Device;
  ALCcontext_struct* m_Context;
  int m_SampleRate;
  int m_Channels;
  uint64_t m_Serial;
  float m_MaxGain = 1.0f;
  glm::vec3 m_ListenerPosition{0.0f};
  double m_PendingFrames = 0.0;
  bool m_Capture = false;
  std::vector<float> m_Scratch;
  std::vector<float> m_Captured;
  std::vector<AudioVoice*> m_Voices;
  void* m_RenderFn = nullptr;

  static inline AudioDevice* s_Current = nullptr;
  static inline uint64_t s_NextSerial = 1;
};

}  // namespace Engine
