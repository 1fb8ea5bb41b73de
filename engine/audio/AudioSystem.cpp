/*
 * Keeps unowned lists of sources and listeners and, once a frame, hands their positions on before
 * the device updates, so that gains follow this frame's movement.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// Fills the gap with the last item, so nothing is shifted but the order changes. An item that is
// not in the list is ignored.
template <class T>
void SwapRemove(std::vector<T*>& v, T* item) {
  auto it = std::find(v.begin(), v.end(), item);
  if (it == v.end()) return;
  *it = v.back();
  v.pop_back();
}
}  // namespace

AudioSystem::AudioSystem() {
  m_Sources.reserve(256);
  if (!AudioDevice::Current()) m_OwnDevice = AudioDevice::OpenSilent();
}

// Defined here because destroying the unique_ptr needs the complete AudioDevice type.
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(Scene& scene) {
  if (AudioSystem* s = scene.GetSystem<AudioSystem>()) return *s;
  return scene.AddSystem<AudioSystem>();
}

void AudioSystem::Remove(AudioSource* source) { SwapRemove(m_Sources, source); }
void AudioSystem::Remove(AudioListener* listener) { SwapRemove(m_Listeners, listener); }

void AudioSystem::OnPostLateUpdate() {
  AudioDevice* device = AudioDevice::Current();
  if (!device) return;
  // The first enabled listener in list order wins; the others have no effect.
  for (AudioListener* l : m_Listeners) {
    if (!l->IsActiveAndEnabled()) continue;
    device->SetListenerPosition(l->GetTransform().Position());
    break;
  }
  for (AudioSource* s : m_Sources)
    if (s->SpatialBlend() > 0.0f) s->Voice().SetPosition(s->GetTransform().Position());
  device->Update(Time::UnscaledDeltaTime());
}

}  // namespace Engine
