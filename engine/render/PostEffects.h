#pragma once
// The post-processing chain. Bloom (threshold, then a chain of half-size blurs added back
// up) and the colour inversion work on the window's image in place: the glow is added and
// the image inverted by blending, so the scene is never copied. Lens distortion and other
// image passes need the scene as a texture: then it is drawn offscreen, and one composite
// pass applies distortion, bloom and inversion before the passes run in order.
#include <array>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/PointerList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"

namespace Engine {

struct BloomSettings {
  bool enabled = false;
  float threshold = 0.9f;  // brightness where blooming starts (with a soft knee below it)
  float intensity = 1;
  float scatter = 0.7f;  // 0..1: how far the glow spreads
  Color color = Color::white;
  // The colour tints the glow only while overridden; otherwise the glow is white.
  bool colorOverride = false;

  Color Tint() const { return colorOverride ? color : Color::white; }
};

struct LensDistortionSettings {
  bool enabled = false;
  float intensity = 0;  // -100..100: positive bulges the centre out, negative pinches it
  float scale = 1;      // zooms the result (above 1 hides the stretched rim)
};

// A full-screen pass: the shader reads the image so far from `u_Source` at `v_UV` and
// writes `o_Color`. Build its shader with MakeImageShader.
class ImagePass {
 public:
  explicit ImagePass(Shader* shader = nullptr) : m_Shader(shader) {}
  Shader* GetShader() const { return m_Shader; }
  void SetShader(Shader* shader) { m_Shader = shader; }
  bool enabled = true;
  // The pass shows the image as its negative. The glow is then that of the negative, as the
  // player sees it: a light floor shown dark does not glow.
  bool invertsColors = false;

 private:
  Shader* m_Shader;
};

// A shader for an ImagePass from its fragment source (the full-screen vertex stage is added).
Shader MakeImageShader(std::string name, std::string fragmentSource);

class PostEffects {
 public:
  static constexpr int MAX_PASSES = 8;
  static constexpr int MAX_BLOOM_LEVELS = 4;

  PostEffects();
  ~PostEffects();
  PostEffects(const PostEffects&) = delete;
  PostEffects& operator=(const PostEffects&) = delete;

  // Needs a current context. highPrecision: draw the scene into 16-bit float buffers.
  bool Initialize(bool highPrecision);

  BloomSettings bloom;
  LensDistortionSettings lensDistortion;

  // The built-in inversion pass; returns false, leaving it off, when its shader cannot be used.
  bool SetColorInversion(bool on);
  // After BeginScene: the frame is shown inverted and drawn into a float target, so additive
  // light drawn into it may be taken away (below 0) to show as light once inverted.
  bool SceneTakesAwayLight() const { return m_Offscreen && m_HighPrecision && m_ShownInverted; }
  bool ColorInversion() const { return m_InversionOn; }
  // The shader the inversion uses: "Hidden/Negative" unless another is given (null restores it).
  Shader& InversionShader();
  void SetInversionShader(Shader* shader);

  // Passes run in the order added, after bloom and distortion; false when the list is full.
  bool AddPass(ImagePass& pass);
  void RemovePass(ImagePass& pass);
  void ClearPasses() { m_Passes.Clear(); }

  // True when EndScene has work to do (some effect or pass is on).
  bool Active() const;
  // Targets the scene buffer when an effect is on, else the window directly. Clear after it.
  void BeginScene(glm::ivec2 size);
  // Applies the chain and leaves the window's framebuffer bound.
  void EndScene();

 private:
  bool BloomOn() const { return bloom.enabled && bloom.intensity > 0; }
  bool DistortionOn() const { return lensDistortion.enabled && lensDistortion.intensity != 0; }
  bool NeedsOffscreenScene() const;
  // The built-in inversion or a pass that inverts is on.
  bool InvertsFrame() const;
  const RenderTarget* RunBloom();
  void Composite(const RenderTarget* bloomResult, const Color& tint);
  void AddInPlace(const RenderTarget* bloomResult, const Color& tint);
  void DrawFullScreen();

  bool m_Ready = false;
  bool m_HighPrecision = false;
  bool m_InScene = false;
  bool m_Offscreen = false;  // the scene went to m_Scene rather than the window
  glm::ivec2 m_Size{0};
  unsigned m_Vao = 0;

  Shader m_Prefilter, m_Down, m_Up, m_Composite, m_BloomAdd, m_White;
  Shader* m_CustomInversion = nullptr;
  bool m_InversionOn = false;
  bool m_ShownInverted = false;  // this frame's, from BeginScene

  RenderTarget m_Scene;
  RenderTarget m_Half;  // the window's image at half size, the bloom's source when drawn in place
  RenderTarget m_Ping[2];
  std::array<RenderTarget, MAX_BLOOM_LEVELS> m_BloomDown;
  std::array<RenderTarget, MAX_BLOOM_LEVELS> m_BloomUp;

  PointerList<ImagePass, MAX_PASSES> m_Passes;
};

}  // namespace Engine
