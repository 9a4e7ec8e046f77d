#pragma once
// Points, sizes, rectangles, colours and 2D affine transforms, in window points (origin bottom-left, y up).

#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Size {
  float width = 0;
  float height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Axis-aligned rectangle by its corners; contains() includes the edges.
struct Rect {
  float minX = 0;
  float minY = 0;
  float maxX = 0;
  float maxY = 0;
  bool contains(Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
  float width() const { return maxX - minX; }
  float height() const { return maxY - minY; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color3B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  friend bool operator==(const Color3B&, const Color3B&) = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this * other: applies `other` first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // The inverse; a singular transform (a zero scale) has none and gives nothing useful: check determinant() first.
  float determinant() const { return a * d - b * c; }
  Affine inverted() const {
    const float det = determinant();
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
};

// The axis-aligned box around rect (0, 0, size) after the transform.
Rect transformedBox(const Affine& t, Size size);

}  // namespace engine
