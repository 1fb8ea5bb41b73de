#pragma once
// The post-effect settings of a scene: while enabled, the first volume's bloom and lens
// distortion are what the render system applies. Effects that animate them (tweens of the
// bloom intensity, a distortion pulse) write these fields.
#include "engine/core/Component.h"
#include "engine/render/PostEffects.h"

namespace Engine {

class PostProcessVolume final : public Component {
 public:
  BloomSettings bloom;
  LensDistortionSettings lensDistortion;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
