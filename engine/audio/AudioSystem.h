#pragma once
// Takes audio through the frame: after LateUpdate it moves every 3D source and the listener
// to their objects' positions, then lets the device re-apply gains and, for loopback and
// silent devices, mix the frame's worth of sound. With no device open it opens a silent one.
#include <memory>
#include <vector>

#include "engine/core/Scene.h"

namespace Engine {

class AudioDevice;
class AudioListener;
class AudioSource;

class AudioSystem : public SceneSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The scene's audio system, added on first use.
  static AudioSystem& Of(Scene& scene);

  void OnPostLateUpdate() override;

  void Add(AudioSource* source) { m_Sources.push_back(source); }
  void Remove(AudioSource* source);
  void Add(AudioListener* listener) { m_Listeners.push_back(listener); }
  void Remove(AudioListener* listener);
  size_t SourceCount() const { return m_Sources.size(); }

 private:
  std::unique_ptr<AudioDevice> m_OwnDevice;
  std::vector<AudioSource*> m_Sources;
  std::vector<AudioListener*> m_Listeners;
};

}  // namespace Engine
