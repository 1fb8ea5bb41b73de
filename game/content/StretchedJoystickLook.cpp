#include "game/content/StretchedJoystickLook.h"

#include "engine/render/ShaderLibrary.h"
#include "engine/render/UiQuadShader.h"

namespace Vorlaine::Content {
namespace {

// The unstretched image is a ring-rimmed disc filling the image's width. Stretched to
// _Ratio (height over width), the bottom and top _UnstretchedArea of it keep their shape and
// the middle stretches, so with 0.5 the disc becomes a capsule with round ends whose centres
// are the touch point and the finger. Distances are in image widths.
constexpr const char* STRETCHED_JOYSTICK_FRAGMENT = R"(
in vec2 v_UV;
uniform vec4 u_Color;
uniform vec4 u_Rect;
uniform float _Ratio;
uniform float _UnstretchedArea;
out vec4 o_Color;

// Height on the unstretched image of a height y (0..ratio) on the stretched one.
float Unstretched(float y, float ratio, float area) {
  if (y <= area) return y;
  if (y >= ratio - area) return 1.0 - (ratio - y);
  return area + (y - area) * (1.0 - 2.0 * area) / max(ratio - 2.0 * area, 1e-4);
}

void main() {
  float ratio = max(_Ratio, 1e-3);
  float area = clamp(_UnstretchedArea, 0.0, min(0.5, ratio * 0.5));
  float pixel = 1.0 / max(u_Rect.z, 1.0);
  vec2 p = vec2(v_UV.x, Unstretched((1.0 - v_UV.y) * ratio, ratio, area)) - 0.5;
  // A pixel of margin keeps the anti-aliased rim inside the quad.
  float radius = 0.5 - pixel;
  float d = length(p) - radius;
  float aa = max(fwidth(d), 1e-5);
  float body = clamp(0.5 - d / aa, 0.0, 1.0);
  float rimWidth = max(0.085, 2.5 * pixel);
  float rim = clamp(0.5 - (abs(d + rimWidth * 0.5) - rimWidth * 0.5) / aa, 0.0, 1.0);
  // The glow grows from a faint core toward the rim.
  float depth = clamp(-d / radius, 0.0, 1.0);
  float glow = (1.0 - depth) * (1.0 - depth);
  float alpha = max(rim, body * (0.22 + 0.55 * glow)) * u_Color.a;
  // A lighter line along the middle of the rim.
  float highlight = rim * smoothstep(rimWidth * 0.5, 0.0, abs(d + rimWidth * 0.5));
  vec3 color = mix(u_Color.rgb, vec3(1.0), 0.35 * highlight);
  o_Color = vec4(color * alpha, alpha);
}
)";

}  // namespace

std::shared_ptr<Engine::Material> MakeStretchedJoystickMaterial() {
  if (!Engine::ShaderLibrary::Find(STRETCHED_JOYSTICK_SHADER))
    Engine::ShaderLibrary::Add(Engine::MakeUiQuadShader(STRETCHED_JOYSTICK_SHADER, STRETCHED_JOYSTICK_FRAGMENT));
  auto material = std::make_shared<Engine::Material>(STRETCHED_JOYSTICK_SHADER);
  material->SetFloat("_Ratio", 1.0f);
  material->SetFloat("_UnstretchedArea", 0.5f);
  return material;
}

}  // namespace Vorlaine::Content
