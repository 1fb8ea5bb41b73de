#pragma once
// Sources of the sprite shader: every shape is a signed distance in the shape's own units,
// turned into coverage over one pixel (fwidth), so edges stay crisp under any scale or zoom.
namespace Engine::SpriteShader {

inline constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Local;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_Shape;
layout(location = 4) in vec4 a_Param;
layout(location = 5) in uint a_Flags;
uniform mat4 u_ViewProjection;
out vec2 v_Local;
out vec4 v_Color;
flat out vec4 v_Shape;
flat out vec4 v_Param;
flat out uint v_Flags;
void main() {
  v_Local = a_Local;
  v_Color = a_Color;
  v_Shape = a_Shape;
  v_Param = a_Param;
  v_Flags = a_Flags;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

inline constexpr const char* FRAGMENT = R"(
in vec2 v_Local;
in vec4 v_Color;
flat in vec4 v_Shape;
flat in vec4 v_Param;
flat in uint v_Flags;
uniform sampler2D u_Texture;
out vec4 o_Color;

const float PI = 3.14159265;

float Ellipse(vec2 p, vec2 h) {
  return (length(p / h) - 1.0) * min(h.x, h.y);
}

// Regular polygon of radius r with a corner at the top.
float Polygon(vec2 p, float r, float n) {
  float halfAngle = PI / n;
  float a = atan(p.x, p.y);
  float b = mod(a, 2.0 * halfAngle) - halfAngle;
  vec2 q = length(p) * vec2(cos(b), abs(sin(b)));
  float c = r * cos(halfAngle);
  float s = r * sin(halfAngle);
  float dx = q.x - c;
  float dy = max(q.y - s, 0.0);
  return dy > 0.0 ? length(vec2(dx, dy)) : dx;
}

float Triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
  vec2 e0 = b - a, e1 = c - b, e2 = a - c;
  vec2 v0 = p - a, v1 = p - b, v2 = p - c;
  vec2 q0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
  vec2 q1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
  vec2 q2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
  float s = sign(e0.x * e2.y - e0.y * e2.x);
  vec2 d = min(min(vec2(dot(q0, q0), s * (v0.x * e0.y - v0.y * e0.x)),
                   vec2(dot(q1, q1), s * (v1.x * e1.y - v1.y * e1.x))),
               vec2(dot(q2, q2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -sqrt(d.x) * sign(d.y);
}

// Star of n points, outer radius r, inner radius r * k, a point at the top.
float Star(vec2 p, float r, float n, float k) {
  float halfAngle = PI / n;
  float a = atan(p.x, p.y);
  float b = mod(a + halfAngle, 2.0 * halfAngle) - halfAngle;
  vec2 q = length(p) * vec2(cos(b), abs(sin(b)));
  vec2 tip = vec2(r, 0.0);
  vec2 inner = r * k * vec2(cos(halfAngle), sin(halfAngle));
  vec2 e = inner - tip;
  vec2 w = q - tip;
  vec2 nearest = w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
  float side = e.x * w.y - e.y * w.x;
  return side > 0.0 ? -length(nearest) : length(nearest);
}

float RoundedBox(vec2 p, vec2 h, float r) {
  r = min(r, min(h.x, h.y));
  vec2 q = abs(p) - h + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float Capsule(vec2 p, vec2 h) {
  float r = min(h.x, h.y);
  vec2 ext = max(h - r, 0.0);
  return length(p - clamp(p, -ext, ext)) - r;
}

float Coverage(float d) {
  float soft = v_Shape.w;
  if (soft > 0.0) return smoothstep(0.0, soft, -d) * clamp(0.5 - d / max(fwidth(d), 1e-6), 0.0, 1.0);
  return clamp(0.5 - d / max(fwidth(d), 1e-6), 0.0, 1.0);
}

float Fill(uint method, bool reversed, float amount) {
  if (method == 0u) return 1.0;
  vec2 n = v_Local / max(v_Shape.xy, vec2(1e-6));
  float u;
  if (method == 1u) u = n.x * 0.5 + 0.5;
  else if (method == 2u) u = n.y * 0.5 + 0.5;
  else {
    float a = atan(n.x, n.y);
    u = (a < 0.0 ? a + 2.0 * PI : a) / (2.0 * PI);
  }
  if (reversed) u = 1.0 - u;
  if (amount >= 1.0) return 1.0;
  if (amount <= 0.0) return 0.0;
  float w = min(fwidth(u), 0.02);
  return clamp((amount - u) / max(w, 1e-6) + 0.5, 0.0, 1.0);
}

void main() {
  uint kind = v_Flags & 255u;
  vec4 color = v_Color;
  float coverage = 1.0;
  vec2 p = v_Local;
  vec2 h = v_Shape.xy;
  if (kind == 0u) {
    coverage = 1.0;
  } else if (kind == 1u) {
    float v = abs(p.y);
    coverage = clamp(0.5 + (1.0 - v) / max(fwidth(p.y), 1e-6), 0.0, 1.0);
  } else if (kind == 8u) {
    coverage = texture(u_Texture, p).r;
  } else if (kind == 9u) {
    color *= texture(u_Texture, p);
  } else {
    float d;
    if (kind == 2u) d = Ellipse(p, h);
    else if (kind == 3u) d = Polygon(p, min(h.x, h.y), v_Param.x);
    else if (kind == 4u) d = Triangle(p, vec2(0.0, h.y), vec2(-h.x, -h.y), vec2(h.x, -h.y));
    else if (kind == 5u) d = Star(p, min(h.x, h.y), v_Param.x, v_Param.y);
    else if (kind == 6u) d = RoundedBox(p, h, v_Param.z);
    else d = Capsule(p, h);
    float stroke = v_Shape.z;
    if (stroke > 0.0) d = abs(d + stroke * 0.5) - stroke * 0.5;
    coverage = Coverage(d);
  }
  coverage *= Fill((v_Flags >> 8) & 15u, (v_Flags & 4096u) != 0u, v_Param.w);
  float alpha = color.a * coverage;
  if (alpha <= 0.0) discard;
  // Premultiplied output: additive sprites add light by leaving the destination's coverage alone.
  o_Color = vec4(color.rgb * alpha, (v_Flags & 65536u) != 0u ? 0.0 : alpha);
}
)";

}  // namespace Engine::SpriteShader
