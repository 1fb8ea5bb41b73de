#include "engine/render/PostEffects.h"

#include <SDL2/SDL_video.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ShaderLibrary.h"

namespace Engine {
namespace {

// The scene with distortion, glow and inversion, each compiled in only where it is on: a
// software rasteriser runs every instruction for every pixel of the window.
constexpr const char* COMPOSITE_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
uniform sampler2D u_Glow;   // coloured already
uniform vec4 u_Distortion;  // strength, 1 / scale, unused, aspect
out vec4 o_Color;
vec2 Distort(vec2 uv) {
  vec2 d = uv - 0.5;
  vec2 shaped = d * vec2(u_Distortion.w, 1.0);  // round on screen, not in texture space
  float r2 = dot(shaped, shaped) * 4.0 / (u_Distortion.w * u_Distortion.w + 1.0);  // 1 at the corners
  float k = u_Distortion.x;
  // Corners stay put; the centre is magnified (k > 0) or shrunk (k < 0).
  float f = 1.0 - 0.5 * k * (1.0 - r2);
  return 0.5 + d * f * u_Distortion.y;
}
void main() {
#ifdef DISTORT
  vec2 uv = Distort(v_UV);
  vec3 c = texture(u_Source, uv).rgb;
#else
  vec2 uv = v_UV;
  vec3 c = texelFetch(u_Source, ivec2(gl_FragCoord.xy), 0).rgb;  // one to one: no filtering to pay for
#endif
#ifdef GLOW
  c += texture(u_Glow, uv).rgb * GLOW;
#endif
#ifdef INVERT
  c = vec3(1.0) - clamp(c, 0.0, 1.0);
#endif
  o_Color = vec4(c, 1.0);
}
)";

// The composite with distortion (1), the glow added (2) or taken off before an inversion (4),
// and the inversion (8).
Shader MakeComposite(int variant) {
  std::string defines;
  if (variant & 1) defines += "#define DISTORT\n";
  if (variant & 2) defines += "#define GLOW 1.0\n";
  if (variant & 4) defines += "#define GLOW -1.0\n";
  if (variant & 8) defines += "#define INVERT\n";
  return MakeImageShader("Hidden/PostComposite", defines + COMPOSITE_FRAGMENT);
}

}  // namespace

PostEffects::PostEffects() {
  for (int variant = 0; variant < COMPOSITE_VARIANTS; ++variant)
    if ((variant & 6) != 6) m_Composite[variant] = MakeComposite(variant);
}

PostEffects::~PostEffects() {
  if (m_Vao && SDL_GL_GetCurrentContext()) glDeleteVertexArrays(1, &m_Vao);
}

bool PostEffects::Initialize(bool highPrecision) {
  m_HighPrecision = highPrecision;
  if (!m_Vao) glGenVertexArrays(1, &m_Vao);
  // The other composites are built when first used: most runs need one or two of them.
  m_Ready = m_Bloom.Initialize(highPrecision) && m_Composite[0].IsSupported() && m_Composite[2].IsSupported();
  if (!m_Ready) Log::Error("Render", "post effects are off: their shaders cannot be used on this GPU");
  return m_Ready;
}

bool PostEffects::SetColorInversion(bool on) {
  if (!on) {
    m_InversionOn = false;
    return true;
  }
  if (!m_Ready || !InversionShader().IsSupported()) {
    m_InversionOn = false;
    return false;
  }
  m_InversionOn = true;
  return true;
}

Shader& PostEffects::InversionShader() {
  return m_CustomInversion ? *m_CustomInversion : *ShaderLibrary::Find("Hidden/Negative");
}

void PostEffects::SetInversionShader(Shader* shader) {
  m_CustomInversion = shader;
  if (m_InversionOn && !InversionShader().IsSupported()) m_InversionOn = false;
}

bool PostEffects::AddPass(ImagePass& pass) { return m_Passes.Add(&pass); }
void PostEffects::RemovePass(ImagePass& pass) { m_Passes.Remove(&pass); }

void PostEffects::AddTo(ContentHash& fingerprint) const {
  const bool switches[] = {bloom.enabled, bloom.colorOverride, lensDistortion.enabled, m_InversionOn};
  for (bool on : switches) fingerprint.Add(on);
  const float values[] = {bloom.threshold, bloom.intensity,        bloom.scatter,           bloom.color.r,
                          bloom.color.g,   bloom.color.b,          lensDistortion.intensity, lensDistortion.scale};
  fingerprint.AddFloats(values, std::size(values));
  const Shader* inversion = m_CustomInversion;
  fingerprint.Add(inversion);
  for (const ImagePass* pass : m_Passes) {
    const Shader* shader = pass->GetShader();
    fingerprint.Add(shader);
    fingerprint.Add(pass->enabled);
    fingerprint.Add(pass->invertsColors);
  }
}

bool PostEffects::Active() const {
  if (!m_Ready) return false;
  if (BloomOn() || DistortionOn() || m_InversionOn) return true;
  for (const ImagePass* pass : m_Passes)
    if (pass->enabled && pass->GetShader()) return true;
  return false;
}

bool PostEffects::InvertsFrame() const {
  if (m_InversionOn) return true;
  for (const ImagePass* pass : m_Passes)
    if (pass->enabled && pass->invertsColors && pass->GetShader() && pass->GetShader()->IsSupported()) return true;
  return false;
}

void PostEffects::BeginScene(glm::ivec2 size) {
  m_Size = glm::max(size, glm::ivec2(1));
  m_InScene = Active();
  m_ShownInverted = m_InScene && InvertsFrame();
  // Eight bits a channel hold what the window shows; only light taken away below 0 needs floats.
  m_Offscreen = m_InScene && m_Scene.Ensure(m_Size.x, m_Size.y, m_HighPrecision && m_ShownInverted);
  if (m_Offscreen) {
    m_Scene.Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_Size.x, m_Size.y);
  }
}

void PostEffects::EndScene() {
  if (!m_InScene) return;
  m_InScene = false;
  if (!m_Offscreen) return;  // no scene texture could be made: the window shows the plain scene
  glDisable(GL_BLEND);
  const RenderTarget* glow =
      BloomOn() ? m_Bloom.Run(m_Scene.Texture(), m_Size, bloom, m_ShownInverted, m_Vao) : nullptr;
  Composite(glow);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

void PostEffects::Composite(const RenderTarget* glow) {
  // The passes that follow the composite, inversion last.
  std::array<Shader*, MAX_PASSES + 1> passes{};
  int passCount = 0;
  for (ImagePass* pass : m_Passes)
    if (pass->enabled && pass->GetShader() && pass->GetShader()->IsSupported()) passes[passCount++] = pass->GetShader();
  if (m_InversionOn) passes[passCount++] = &InversionShader();
  // The library's negative is the composite's own inversion: alone, it rides in the composite
  // rather than drawing the whole image again.
  const bool invertInComposite = passCount == 1 && passes[0] == ShaderLibrary::Find("Hidden/Negative");
  if (invertInComposite) passCount = 0;

  int ping = 0;
  const auto bindOutput = [&](bool last) {
    if (last) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, m_Size.x, m_Size.y);
      return true;
    }
    if (!m_Ping[ping].Ensure(m_Size.x, m_Size.y, m_HighPrecision)) return false;
    m_Ping[ping].Bind();
    return true;
  };

  // Under the inversion the glow is that of the inverted image, added to it after the
  // inversion: it is taken off before, since 1 - clamp(c - b) = clamp(1 - c + b).
  const int variant = (DistortionOn() ? 1 : 0) | (glow ? (m_ShownInverted ? 4 : 2) : 0) | (invertInComposite ? 8 : 0);
  Shader& composite = m_Composite[variant].IsSupported() ? m_Composite[variant] : m_Composite[0];
  composite.Use();
  glUniform1i(composite.Uniform("u_Source"), 0);
  glUniform1i(composite.Uniform("u_Glow"), 1);
  const float strength = std::clamp(lensDistortion.intensity, -100.0f, 100.0f) / 100.0f;
  glUniform4f(composite.Uniform("u_Distortion"), strength, 1.0f / std::max(lensDistortion.scale, 0.01f), 0.0f,
              static_cast<float>(m_Size.x) / static_cast<float>(m_Size.y));
  if (!bindOutput(passCount == 0)) passCount = 0, bindOutput(true);
  BindTexture(0, m_Scene.Texture());
  BindTexture(1, glow ? glow->Texture() : m_Scene.Texture());
  DrawFullScreen(m_Vao);

  for (int i = 0; i < passCount; ++i) {
    const unsigned source = m_Ping[ping].Texture();
    ping ^= 1;
    const bool last = i == passCount - 1;
    if (!bindOutput(last)) bindOutput(true);
    passes[i]->Use();
    glUniform1i(passes[i]->Uniform("u_Source"), 0);
    BindTexture(0, source);
    DrawFullScreen(m_Vao);
  }
}

}  // namespace Engine
