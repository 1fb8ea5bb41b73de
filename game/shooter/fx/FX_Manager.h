#pragma once
// Drives the post effects of the arena: the bloom takes the palette's colour when a run
// starts or resumes and flares while the ship overheats; the lens distortion pulses when
// the LightSpeed skill starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/PostEffects.h"
#include "game/core/State.h"

namespace Engine {
class PostProcessVolume;
}

namespace Vorlaine::Shooter {

class FX_Manager : public Engine::Component {
 public:
  static inline FX_Manager* Instance = nullptr;

  static constexpr Engine::Color NEGATIVE_BLOOM_COLOR{0.5f, 0.5f, 0.5f, 1};
  static constexpr float OVERHEAT_BLOOM_INTENSITY = 30;
  static constexpr float DEFAULT_BLOOM_INTENSITY = 5.82f;
  static constexpr float BLOOM_TWEEN_DURATION = 0.1f;
  static constexpr float LENS_DISTORSION_PEAK = 60;
  static constexpr float LENS_DISTORSION_IN = 0.1f;
  static constexpr float LENS_DISTORSION_OUT_DELAY = 0.4f;
  static constexpr float LENS_DISTORSION_OUT = 0.4f;

  FX_Manager();
  ~FX_Manager() override;

  // The scene's post-processing volume, set in the editor.
  Engine::Ref<Engine::PostProcessVolume> m_Volume;
  // The volume's settings, fetched when the component starts.
  Engine::LensDistortionSettings* m_LensDistorsion = nullptr;
  Engine::BloomSettings* m_Bloom = nullptr;

  void Start() override;

  void Behave(Core::State state);
  void OverHeatEffect();
  void OverHeatEffectEnd();
  void LensDistorsionEffect();

 private:
  // False (with a line) when the volume is gone.
  bool HasVolume(const char* what) const;
  void TweenBloomIntensity(float to);
};

}  // namespace Vorlaine::Shooter
