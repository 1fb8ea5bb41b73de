/*
 * Ties sound sources and listeners to the audio system of their scene. Awake registers the
 * component, and the destructor removes it again. A source also binds its voice to the current
 * device in Awake, starts playing on enable if it is set to and has a clip, and stops on disable.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

AudioSource::~AudioSource() {
  if (m_System) m_System->Remove(this);
}

void AudioSource::Awake() {
  m_System = &AudioSystem::Of(GetScene());
  m_System->Add(this);
  m_Voice.BindToCurrentDevice();
  // Places the voice at once, so it does not start from a stale position.
  m_Voice.SetPosition(GetTransform().Position());
}

void AudioSource::OnEnable() {
  if (PlayOnAwake() && Clip()) Play();
}

void AudioSource::OnDisable() { Stop(); }

const AnimationCurve& AudioSource::GetCustomCurve(AudioSourceCurveType type) const {
  switch (type) {
    case AudioSourceCurveType::SpatialBlend: return S().spatialBlendCurve;
    case AudioSourceCurveType::ReverbZoneMix: return S().reverbZoneMixCurve;
    case AudioSourceCurveType::Spread: return S().spreadCurve;
    case AudioSourceCurveType::CustomRolloff:
    // An unknown type reads the rolloff curve here, whereas SetCustomCurve ignores it.
    default: return S().customRolloff;
  }
}

void AudioSource::SetCustomCurve(AudioSourceCurveType type, const AnimationCurve& curve) {
  switch (type) {
    case AudioSourceCurveType::SpatialBlend: S().spatialBlendCurve = curve; break;
    case AudioSourceCurveType::ReverbZoneMix: S().reverbZoneMixCurve = curve; break;
    case AudioSourceCurveType::Spread: S().spreadCurve = curve; break;
    case AudioSourceCurveType::CustomRolloff: S().customRolloff = curve; break;
  }
}

AudioListener::~AudioListener() {
  // Null if Awake never ran. The pointer does not own the system, which must therefore outlive the
  // listener.
  if (m_System) m_System->Remove(this);
}

void AudioListener::Awake() {
  m_System = &AudioSystem::Of(GetScene());
  m_System->Add(this);
}

}  // namespace Engine
