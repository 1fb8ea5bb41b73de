#include "engine/render/PostEffects.h"

#include <SDL2/SDL_video.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderStats.h"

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
out vec4 o_Color;
void main() {
  vec4 o = u_TexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
  vec3 c = (texture(u_Source, v_UV + o.xy).rgb + texture(u_Source, v_UV + o.zy).rgb +
            texture(u_Source, v_UV + o.xw).rgb + texture(u_Source, v_UV + o.zw).rgb) * 0.25;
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

// Tent-filtered lower level blended into the level above it.
constexpr const char* UP_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;  // the smaller level
uniform sampler2D u_High;    // this level, before blending
uniform vec2 u_TexelSize;    // of the smaller level
uniform float u_Scatter;
out vec4 o_Color;
void main() {
  vec4 d = u_TexelSize.xyxy * vec4(1.0, 1.0, -1.0, 0.0);
  vec3 s = texture(u_Source, v_UV - d.xy).rgb;
  s += texture(u_Source, v_UV - d.wy).rgb * 2.0;
  s += texture(u_Source, v_UV - d.zy).rgb;
  s += texture(u_Source, v_UV + d.zw).rgb * 2.0;
  s += texture(u_Source, v_UV).rgb * 4.0;
  s += texture(u_Source, v_UV + d.xw).rgb * 2.0;
  s += texture(u_Source, v_UV + d.zy).rgb;
  s += texture(u_Source, v_UV + d.wy).rgb * 2.0;
  s += texture(u_Source, v_UV + d.xy).rgb;
  vec3 high = texture(u_High, v_UV).rgb;
  o_Color = vec4(mix(high, s * (1.0 / 16.0), u_Scatter), 1.0);
}
)";

constexpr const char* COMPOSITE_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
uniform sampler2D u_Bloom;
uniform vec4 u_BloomTint;      // rgb times intensity; a: 1 when bloom is on
uniform vec4 u_Distortion;     // strength, 1 / scale, on, aspect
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
  vec2 uv = u_Distortion.z > 0.0 ? Distort(v_UV) : v_UV;
  vec3 c = texture(u_Source, uv).rgb;
  if (u_BloomTint.a > 0.0) c += texture(u_Bloom, uv).rgb * u_BloomTint.rgb;
  o_Color = vec4(c, 1.0);
}
)";

constexpr const char* INVERSION_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
out vec4 o_Color;
void main() {
  vec3 c = clamp(texture(u_Source, v_UV).rgb, 0.0, 1.0);
  o_Color = vec4(vec3(1.0) - c, 1.0);
}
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
      m_InversionShader(std::make_unique<Shader>(MakeImageShader("Hidden/Negative", INVERSION_FRAGMENT))) {}

PostEffects::~PostEffects() {
  if (m_Vao && SDL_GL_GetCurrentContext()) glDeleteVertexArrays(1, &m_Vao);
}

bool PostEffects::Initialize(bool highPrecision) {
  m_HighPrecision = highPrecision;
  if (!m_Vao) glGenVertexArrays(1, &m_Vao);
  m_Ready = m_Prefilter.IsSupported() && m_Down.IsSupported() && m_Up.IsSupported() && m_Composite.IsSupported();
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

void PostEffects::SetInversionShader(Shader* shader) {
  m_CustomInversion = shader;
  if (m_InversionOn && !InversionShader().IsSupported()) m_InversionOn = false;
}

bool PostEffects::AddPass(ImagePass& pass) {
  for (int i = 0; i < m_PassCount; ++i)
    if (m_Passes[i] == &pass) return true;
  if (m_PassCount >= MAX_PASSES) return false;
  m_Passes[m_PassCount++] = &pass;
  return true;
}

void PostEffects::RemovePass(ImagePass& pass) {
  auto end = std::remove(m_Passes.begin(), m_Passes.begin() + m_PassCount, &pass);
  m_PassCount = static_cast<int>(end - m_Passes.begin());
}

bool PostEffects::Active() const {
  if (!m_Ready) return false;
  if (BloomOn() || DistortionOn() || m_InversionOn) return true;
  for (int i = 0; i < m_PassCount; ++i)
    if (m_Passes[i]->enabled && m_Passes[i]->GetShader()) return true;
  return false;
}

void PostEffects::BeginScene(glm::ivec2 size) {
  m_Size = glm::max(size, glm::ivec2(1));
  m_InScene = Active() && m_Scene.Ensure(m_Size.x, m_Size.y, m_HighPrecision);
  if (m_InScene) {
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

void PostEffects::RunBloom() {
  // Levels from half size down to about 8 pixels high.
  int levels = 0;
  glm::ivec2 size = m_Size;
  while (levels < MAX_BLOOM_LEVELS) {
    size = glm::max(size / 2, glm::ivec2(1));
    if (!m_BloomDown[levels].Ensure(size.x, size.y, m_HighPrecision)) break;
    ++levels;
    if (size.y <= 8) break;
  }
  m_BloomLevels = levels;
  if (levels == 0) return;

  m_Prefilter.Use();
  glUniform1i(m_Prefilter.Uniform("u_Source"), 0);
  glUniform2f(m_Prefilter.Uniform("u_TexelSize"), 1.0f / m_Scene.Width(), 1.0f / m_Scene.Height());
  const float threshold = std::max(bloom.threshold, 0.0f);
  glUniform2f(m_Prefilter.Uniform("u_Threshold"), threshold, std::max(threshold * 0.5f, 1e-4f));
  m_BloomDown[0].Bind();
  BindTexture(0, m_Scene.Texture());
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
    if (!m_BloomUp[i].Ensure(m_BloomDown[i].Width(), m_BloomDown[i].Height(), m_HighPrecision)) return;
    glUniform2f(m_Up.Uniform("u_TexelSize"), 1.0f / low.Width(), 1.0f / low.Height());
    m_BloomUp[i].Bind();
    BindTexture(0, low.Texture());
    BindTexture(1, m_BloomDown[i].Texture());
    DrawFullScreen();
  }
}

void PostEffects::EndScene() {
  if (!m_InScene) return;
  m_InScene = false;
  glDisable(GL_BLEND);

  const bool bloomOn = BloomOn();
  if (bloomOn) RunBloom();
  const RenderTarget* bloomResult = nullptr;
  if (bloomOn && m_BloomLevels > 0) bloomResult = m_BloomLevels > 1 ? &m_BloomUp[0] : &m_BloomDown[0];

  // The passes that follow the composite, inversion last.
  std::array<Shader*, MAX_PASSES + 1> passes{};
  int passCount = 0;
  for (int i = 0; i < m_PassCount; ++i)
    if (m_Passes[i]->enabled && m_Passes[i]->GetShader() && m_Passes[i]->GetShader()->IsSupported())
      passes[passCount++] = m_Passes[i]->GetShader();
  if (m_InversionOn) passes[passCount++] = &InversionShader();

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
  const Color tint = bloom.Tint() * std::max(bloom.intensity, 0.0f);
  glUniform4f(m_Composite.Uniform("u_BloomTint"), tint.r, tint.g, tint.b, bloomResult ? 1.0f : 0.0f);
  const float strength = std::clamp(lensDistortion.intensity, -100.0f, 100.0f) / 100.0f;
  glUniform4f(m_Composite.Uniform("u_Distortion"), strength, 1.0f / std::max(lensDistortion.scale, 0.01f),
              DistortionOn() ? 1.0f : 0.0f, static_cast<float>(m_Size.x) / static_cast<float>(m_Size.y));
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
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

}  // namespace Engine
