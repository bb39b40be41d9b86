#pragma once
// An axis-aligned rectangle in 2D: its lower-left corner and its size.
// Content form: {"x": 0, "y": 0, "width": 1, "height": 1}.
#include "engine/core/FieldCodec.h"
#include "engine/math/Types.h"

namespace engine {

struct Rect {
  float x = 0.0f;  // left edge
  float y = 0.0f;  // bottom edge
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  static Rect fromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 position() const { return {x, y}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }

  // Edges included.
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const Rect&) const = default;

  static void describe(RecordBuilder<Rect>& r) {
    r.field("x", &Rect::x).field("y", &Rect::y).field("width", &Rect::width).field("height", &Rect::height);
  }
};

}  // namespace engine
