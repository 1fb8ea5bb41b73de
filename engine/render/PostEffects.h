#pragma once
// The post-processing chain. While any effect is on, the scene is drawn into a texture; the
// glow (BloomChain) is made from it at a quarter size and below, and one composite pass draws
// the scene to the window with distortion, glow and inversion applied. Other image passes
// then run in order, each drawing the whole image once more.
#include <array>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/BloomChain.h"
#include "engine/render/ContentHash.h"
#include "engine/render/FullScreen.h"
#include "engine/render/PointerList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"

namespace Engine {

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

class PostEffects {
 public:
  static constexpr int MAX_PASSES = 8;

  PostEffects();
  ~PostEffects();
  PostEffects(const PostEffects&) = delete;
  PostEffects& operator=(const PostEffects&) = delete;

  // Needs a current context. highPrecision: 16-bit float buffers can be drawn into; the glow
  // keeps its smooth fall-off in them, and a frame shown inverted is drawn into one.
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

  // Adds every setting that changes the image to a frame's fingerprint.
  void AddTo(ContentHash& fingerprint) const;

  // True when EndScene has work to do (some effect or pass is on).
  bool Active() const;
  // Targets the scene texture when an effect is on, else the window directly. Clear after it.
  void BeginScene(glm::ivec2 size);
  // Applies the chain and leaves the window's framebuffer bound.
  void EndScene();

 private:
  bool BloomOn() const { return bloom.enabled && bloom.intensity > 0; }
  bool DistortionOn() const { return lensDistortion.enabled && lensDistortion.intensity != 0; }
  // The built-in inversion or a pass that inverts is on.
  bool InvertsFrame() const;
  void Composite(const RenderTarget* glow);

  bool m_Ready = false;
  bool m_HighPrecision = false;
  bool m_InScene = false;
  bool m_Offscreen = false;  // the scene went to m_Scene rather than the window
  glm::ivec2 m_Size{0};
  unsigned m_Vao = 0;

  static constexpr int COMPOSITE_VARIANTS = 16;  // see MakeComposite
  std::array<Shader, COMPOSITE_VARIANTS> m_Composite;
  BloomChain m_Bloom;
  Shader* m_CustomInversion = nullptr;
  bool m_InversionOn = false;
  bool m_ShownInverted = false;  // this frame's, from BeginScene

  RenderTarget m_Scene;
  RenderTarget m_Ping[2];

  PointerList<ImagePass, MAX_PASSES> m_Passes;
};

}  // namespace Engine
