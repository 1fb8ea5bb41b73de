#include "engine/render/PostEffects.h"

#include <SDL2/SDL_video.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderLibrary.h"

namespace Engine {
namespace {

// One triangle covering the screen, positions made from the vertex number.
constexpr const char* FULL_SCREEN_VERTEX = R"(
out vec2 v_UV;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_UV = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* PREFILTER_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
uniform vec2 u_TexelSize;
uniform vec2 u_Threshold;  // threshold, knee
uniform float u_Invert;    // 1: the image is shown inverted, and what is shown is what glows
out vec4 o_Color;
void main() {
  vec4 o = u_TexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
  vec3 c = (texture(u_Source, v_UV + o.xy).rgb + texture(u_Source, v_UV + o.zy).rgb +
            texture(u_Source, v_UV + o.xw).rgb + texture(u_Source, v_UV + o.zw).rgb) * 0.25;
  if (u_Invert > 0.0) c = vec3(1.0) - clamp(c, 0.0, 1.0);
  c = min(c, vec3(64.0));
  float brightness = max(c.r, max(c.g, c.b));
  float knee = u_Threshold.y;
  float soft = clamp(brightness - u_Threshold.x + knee, 0.0, 2.0 * knee);
  soft = soft * soft / (4.0 * knee + 1e-5);
  float contribution = max(soft, brightness - u_Threshold.x) / max(brightness, 1e-5);
  o_Color = vec4(c * contribution, 1.0);
}
)";

constexpr const char* DOWN_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
uniform vec2 u_TexelSize;
out vec4 o_Color;
void main() {
  vec4 o = u_TexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
  vec3 c = texture(u_Source, v_UV + o.xy).rgb + texture(u_Source, v_UV + o.zy).rgb +
           texture(u_Source, v_UV + o.xw).rgb + texture(u_Source, v_UV + o.zw).rgb;
  o_Color = vec4(c * 0.25, 1.0);
}
)";

// The lower level, smoothed by four bilinear taps half a texel off (a tent), blended into
// the level above it.
constexpr const char* UP_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;  // the smaller level
uniform sampler2D u_High;    // this level, before blending
uniform vec2 u_TexelSize;    // of the smaller level
uniform float u_Scatter;
out vec4 o_Color;
void main() {
  vec4 d = u_TexelSize.xyxy * vec4(-0.5, -0.5, 0.5, 0.5);
  vec3 s = texture(u_Source, v_UV + d.xy).rgb + texture(u_Source, v_UV + d.zy).rgb +
           texture(u_Source, v_UV + d.xw).rgb + texture(u_Source, v_UV + d.zw).rgb;
  vec3 high = texture(u_High, v_UV).rgb;
  o_Color = vec4(mix(high, s * 0.25, u_Scatter), 1.0);
}
)";

constexpr const char* COMPOSITE_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
uniform sampler2D u_Bloom;
uniform vec4 u_BloomTint;      // rgb times intensity; a: 1 when bloom is on
uniform vec4 u_Distortion;     // strength, 1 / scale, on, aspect
uniform float u_Invert;        // 1: the built-in inversion, done here when no other pass follows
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
  vec2 uv = v_UV;
  vec3 c;
  if (u_Distortion.z > 0.0) {
    uv = Distort(v_UV);
    c = texture(u_Source, uv).rgb;
  } else {
    c = texelFetch(u_Source, ivec2(gl_FragCoord.xy), 0).rgb;  // one to one: no filtering to pay for
  }
  if (u_BloomTint.a > 0.0) c += texture(u_Bloom, uv).rgb * u_BloomTint.rgb;
  if (u_Invert > 0.0) c = vec3(1.0) - clamp(c, 0.0, 1.0);
  o_Color = vec4(c, 1.0);
}
)";

constexpr const char* BLOOM_ADD_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
uniform vec3 u_Tint;  // colour times intensity
out vec4 o_Color;
void main() { o_Color = vec4(texture(u_Source, v_UV).rgb * u_Tint, 0.0); }
)";

constexpr const char* WHITE_FRAGMENT = R"(
out vec4 o_Color;
void main() { o_Color = vec4(1.0); }
)";

void BindTexture(int unit, unsigned texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

Shader MakeImageShader(std::string name, std::string fragmentSource) {
  return Shader(std::move(name), FULL_SCREEN_VERTEX, std::move(fragmentSource));
}

PostEffects::PostEffects()
    : m_Prefilter(MakeImageShader("Hidden/BloomPrefilter", PREFILTER_FRAGMENT)),
      m_Down(MakeImageShader("Hidden/BloomDown", DOWN_FRAGMENT)),
      m_Up(MakeImageShader("Hidden/BloomUp", UP_FRAGMENT)),
      m_Composite(MakeImageShader("Hidden/PostComposite", COMPOSITE_FRAGMENT)),
      m_BloomAdd(MakeImageShader("Hidden/BloomAdd", BLOOM_ADD_FRAGMENT)),
      m_White(MakeImageShader("Hidden/White", WHITE_FRAGMENT)) {}

PostEffects::~PostEffects() {
  if (m_Vao && SDL_GL_GetCurrentContext()) glDeleteVertexArrays(1, &m_Vao);
}

bool PostEffects::Initialize(bool highPrecision) {
  m_HighPrecision = highPrecision;
  if (!m_Vao) glGenVertexArrays(1, &m_Vao);
  m_Ready = m_Prefilter.IsSupported() && m_Down.IsSupported() && m_Up.IsSupported() && m_Composite.IsSupported() &&
            m_BloomAdd.IsSupported() && m_White.IsSupported();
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

bool PostEffects::Active() const {
  if (!m_Ready) return false;
  return BloomOn() || m_InversionOn || NeedsOffscreenScene();
}

bool PostEffects::NeedsOffscreenScene() const {
  // Bloom and the built-in inversion work on the window's image in place; distortion and
  // other passes need the scene as a texture.
  if (DistortionOn() || (m_InversionOn && m_CustomInversion)) return true;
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
  m_Offscreen = m_InScene && NeedsOffscreenScene() && m_Scene.Ensure(m_Size.x, m_Size.y, m_HighPrecision);
  if (m_Offscreen) {
    m_Scene.Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_Size.x, m_Size.y);
  }
}

void PostEffects::DrawFullScreen() {
  glBindVertexArray(m_Vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  CountDraw(3);
}

const RenderTarget* PostEffects::RunBloom() {
  // Four levels from a quarter of the size: a glow needs no finer grain, and a software
  // rasteriser pays for every pixel and every pass.
  int levels = 0;
  glm::ivec2 size = glm::max(m_Size / 2, glm::ivec2(1));
  const glm::ivec2 half = size;
  while (levels < MAX_BLOOM_LEVELS) {
    size = glm::max(size / 2, glm::ivec2(1));
    if (!m_BloomDown[levels].Ensure(size.x, size.y, m_HighPrecision)) break;
    ++levels;
    if (size.y <= 24) break;
  }
  if (levels == 0) return nullptr;

  // The source: the offscreen scene, or the window's image shrunk to half size by a blit.
  unsigned source = m_Scene.Texture();
  glm::vec2 texel = 1.0f / glm::vec2(m_Scene.Width(), m_Scene.Height());  // taps cover 4x4 scene pixels
  if (!m_Offscreen) {
    if (!m_Half.Ensure(half.x, half.y, false)) return nullptr;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Half.Framebuffer());
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, half.x, half.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    source = m_Half.Texture();
    texel = 0.5f / glm::vec2(half);  // taps on the 2x2 half-size texels under a level-0 pixel
  }

  m_Prefilter.Use();
  glUniform1i(m_Prefilter.Uniform("u_Source"), 0);
  glUniform2f(m_Prefilter.Uniform("u_TexelSize"), texel.x, texel.y);
  const float threshold = std::max(bloom.threshold, 0.0f);
  glUniform2f(m_Prefilter.Uniform("u_Threshold"), threshold, std::max(threshold * 0.5f, 1e-4f));
  glUniform1f(m_Prefilter.Uniform("u_Invert"), m_ShownInverted ? 1.0f : 0.0f);
  m_BloomDown[0].Bind();
  BindTexture(0, source);
  DrawFullScreen();

  m_Down.Use();
  glUniform1i(m_Down.Uniform("u_Source"), 0);
  for (int i = 1; i < levels; ++i) {
    const RenderTarget& src = m_BloomDown[i - 1];
    glUniform2f(m_Down.Uniform("u_TexelSize"), 1.0f / src.Width(), 1.0f / src.Height());
    m_BloomDown[i].Bind();
    BindTexture(0, src.Texture());
    DrawFullScreen();
  }

  m_Up.Use();
  glUniform1i(m_Up.Uniform("u_Source"), 0);
  glUniform1i(m_Up.Uniform("u_High"), 1);
  glUniform1f(m_Up.Uniform("u_Scatter"), std::clamp(bloom.scatter, 0.0f, 1.0f));
  for (int i = levels - 2; i >= 0; --i) {
    const RenderTarget& low = i == levels - 2 ? m_BloomDown[levels - 1] : m_BloomUp[i + 1];
    if (!m_BloomUp[i].Ensure(m_BloomDown[i].Width(), m_BloomDown[i].Height(), m_HighPrecision)) return nullptr;
    glUniform2f(m_Up.Uniform("u_TexelSize"), 1.0f / low.Width(), 1.0f / low.Height());
    m_BloomUp[i].Bind();
    BindTexture(0, low.Texture());
    BindTexture(1, m_BloomDown[i].Texture());
    DrawFullScreen();
  }
  return levels > 1 ? &m_BloomUp[0] : &m_BloomDown[0];
}

void PostEffects::EndScene() {
  if (!m_InScene) return;
  m_InScene = false;
  glDisable(GL_BLEND);
  // Under the inversion the glow is that of the inverted image (a light floor shown dark does
  // not glow), added to it after the inversion: it is taken off before, since
  // 1 - clamp(c - b) = clamp(1 - c + b).
  const RenderTarget* bloomResult = BloomOn() ? RunBloom() : nullptr;
  const Color tint = bloom.Tint() * std::max(bloom.intensity, 0.0f);
  if (m_Offscreen) Composite(bloomResult, m_ShownInverted ? Color(-tint.r, -tint.g, -tint.b, tint.a) : tint);
  else AddInPlace(bloomResult, tint);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

void PostEffects::AddInPlace(const RenderTarget* bloomResult, const Color& tint) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, m_Size.x, m_Size.y);
  glEnable(GL_BLEND);
  if (bloomResult) {
    glBlendFunc(GL_ONE, GL_ONE);
    if (m_InversionOn) glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);  // taken off before the inversion
    m_BloomAdd.Use();
    glUniform1i(m_BloomAdd.Uniform("u_Source"), 0);
    glUniform3f(m_BloomAdd.Uniform("u_Tint"), tint.r, tint.g, tint.b);
    BindTexture(0, bloomResult->Texture());
    DrawFullScreen();
    glBlendEquation(GL_FUNC_ADD);
  }
  if (m_InversionOn) {
    // White times one minus the destination: the negative, with no texture to read.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    m_White.Use();
    DrawFullScreen();
  }
}

void PostEffects::Composite(const RenderTarget* bloomResult, const Color& tint) {
  // The passes that follow the composite, inversion last.
  std::array<Shader*, MAX_PASSES + 1> passes{};
  int passCount = 0;
  for (ImagePass* pass : m_Passes)
    if (pass->enabled && pass->GetShader() && pass->GetShader()->IsSupported()) passes[passCount++] = pass->GetShader();
  // The built-in inversion rides in the composite unless other passes come before it.
  const bool invertInComposite = m_InversionOn && !m_CustomInversion && passCount == 0;
  if (m_InversionOn && !invertInComposite) passes[passCount++] = &InversionShader();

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

  m_Composite.Use();
  glUniform1i(m_Composite.Uniform("u_Source"), 0);
  glUniform1i(m_Composite.Uniform("u_Bloom"), 1);
  glUniform4f(m_Composite.Uniform("u_BloomTint"), tint.r, tint.g, tint.b, bloomResult ? 1.0f : 0.0f);
  const float strength = std::clamp(lensDistortion.intensity, -100.0f, 100.0f) / 100.0f;
  glUniform4f(m_Composite.Uniform("u_Distortion"), strength, 1.0f / std::max(lensDistortion.scale, 0.01f),
              DistortionOn() ? 1.0f : 0.0f, static_cast<float>(m_Size.x) / static_cast<float>(m_Size.y));
  glUniform1f(m_Composite.Uniform("u_Invert"), invertInComposite ? 1.0f : 0.0f);
  if (!bindOutput(passCount == 0)) passCount = 0, bindOutput(true);
  BindTexture(0, m_Scene.Texture());
  BindTexture(1, bloomResult ? bloomResult->Texture() : m_Scene.Texture());
  DrawFullScreen();

  for (int i = 0; i < passCount; ++i) {
    const unsigned source = m_Ping[ping].Texture();
    ping ^= 1;
    const bool last = i == passCount - 1;
    if (!bindOutput(last)) bindOutput(true);
    passes[i]->Use();
    glUniform1i(passes[i]->Uniform("u_Source"), 0);
    BindTexture(0, source);
    DrawFullScreen();
  }
}

}  // namespace Engine
