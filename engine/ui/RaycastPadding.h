#pragma once
// A graphic's `raycastPadding`: (left, bottom, right, top) canvas units taken
// off its hit area, negative values enlarging it. Reads as a Vec4; assigning
// tells the graphic, whose hit-test reach (RectTransform::Reach) may grow.
#include "engine/core/FieldCodec.h"
#include "engine/math/Types.h"

namespace engine {

class Graphic;

class RaycastPadding {
 public:
  explicit RaycastPadding(Graphic& owner) : owner_(owner) {}
  RaycastPadding(const RaycastPadding&) = delete;
  RaycastPadding& operator=(const RaycastPadding& other) { return *this = other.value_; }
  RaycastPadding& operator=(const Vec4& value);

  operator const Vec4&() const { return value_; }  // NOLINT: reads as the plain value
  const Vec4& value() const { return value_; }

 private:
  Graphic& owner_;
  Vec4 value_{0.0f};
};

template <>
struct FieldCodec<RaycastPadding> {
  static void read(const Json& j, RaycastPadding& v, ReadContext& r) {
    Vec4 value;
    FieldCodec<Vec4>::read(j, value, r);
    v = value;
  }
  static Json write(const RaycastPadding& v, WriteContext& w) { return FieldCodec<Vec4>::write(v.value(), w); }
  static void copy(const RaycastPadding& src, RaycastPadding& dst, CloneContext&) { dst = src.value(); }
};

}  // namespace engine
