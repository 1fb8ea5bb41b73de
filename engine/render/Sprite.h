#pragma once
// What a sprite looks like. The game ships no bitmap art: a sprite is a vector shape drawn
// by the sprite shader from its signed distance, so it stays crisp at any size, or a region
// of a texture (icons, font glyphs).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine {

class Texture;

enum class ShapeKind {
  Circle,      // an ellipse when the size is not square
  Ring,        // a circle with a hole of innerRatio times its radius
  Polygon,     // regular, `sides` sides, a corner at the top
  Triangle,    // isosceles, filling the size, apex at the top
  Star,        // `sides` points, inner radius innerRatio times the outer one, a point at the top
  RoundedBox,  // cornerRadius 0 gives a plain box
  Capsule,     // a box with fully round ends along its longer axis
};

struct Sprite {
  ShapeKind kind = ShapeKind::Circle;
  glm::vec2 size{1, 1};        // world units at scale 1
  glm::vec2 pivot{0.5f, 0.5f};  // the transform's origin within the size, 0..1 from the bottom left
  int sides = 5;               // polygon sides, star points
  float innerRatio = 0.5f;     // star inner radius, ring hole, as a fraction of the outer radius
  float cornerRadius = 0;      // rounded box, world units
  float outline = 0;           // stroke width in world units; 0 fills the shape
  float softness = 0;          // 0: crisp edge; up to 1: the edge fades over that share of the radius (of half the stroke for outlines)

  // A textured sprite ignores the shape fields: it shows uvRect (x, y, width, height in 0..1,
  // origin at the image's top left) of the texture, tinted.
  const Texture* texture = nullptr;
  glm::vec4 uvRect{0, 0, 1, 1};

  static Sprite Circle(float diameter = 1) { return Shape(ShapeKind::Circle, diameter); }
  static Sprite Ring(float diameter = 1, float innerRatio = 0.8f) {
    Sprite s = Shape(ShapeKind::Ring, diameter);
    s.innerRatio = innerRatio;
    return s;
  }
  static Sprite Polygon(int sides, float diameter = 1) {
    Sprite s = Shape(ShapeKind::Polygon, diameter);
    s.sides = sides;
    return s;
  }
  static Sprite Triangle(glm::vec2 size = {1, 1}) { return Shape(ShapeKind::Triangle, size); }
  static Sprite Star(int points = 5, float innerRatio = 0.5f, float diameter = 1) {
    Sprite s = Shape(ShapeKind::Star, diameter);
    s.sides = points;
    s.innerRatio = innerRatio;
    return s;
  }
  static Sprite Box(glm::vec2 size = {1, 1}, float cornerRadius = 0) {
    Sprite s = Shape(ShapeKind::RoundedBox, size);
    s.cornerRadius = cornerRadius;
    return s;
  }
  static Sprite Capsule(glm::vec2 size = {1, 0.5f}) { return Shape(ShapeKind::Capsule, size); }
  static Sprite Image(const Texture& texture, glm::vec2 size, glm::vec4 uvRect = {0, 0, 1, 1}) {
    Sprite s;
    s.texture = &texture;
    s.size = size;
    s.uvRect = uvRect;
    return s;
  }
  // The same shape drawn as an outline of the given stroke width.
  Sprite Outlined(float strokeWidth) const {
    Sprite s = *this;
    s.outline = strokeWidth;
    return s;
  }

  friend bool operator==(const Sprite&, const Sprite&) = default;

 private:
  static Sprite Shape(ShapeKind kind, float diameter) { return Shape(kind, {diameter, diameter}); }
  static Sprite Shape(ShapeKind kind, glm::vec2 size) {
    Sprite s;
    s.kind = kind;
    s.size = size;
    return s;
  }
};

}  // namespace Engine
