#pragma once
// The eight framing values that presets tween and blend: the angles, the
// paddings and the move smoothing (the field of view travels apart, since
// timed transitions leave it alone). The rig's fields are named with a
// capital first letter, the preset's without; one table of each, in the same
// order, reads and writes them.
#include <array>

#include "game/feedback/CameraMultiTarget.h"
#include "game/feedback/CameraMultiTargetDefinition.h"

namespace vandoly {

struct CameraFraming {
  // pitch, yaw, roll, paddingLeft, paddingRight, paddingUp, paddingDown, moveSmoothTime
  std::array<float, 8> values{};

  float pitch() const { return values[0]; }
  float yaw() const { return values[1]; }
  float roll() const { return values[2]; }
  float paddingLeft() const { return values[3]; }
  float paddingRight() const { return values[4]; }
  float paddingUp() const { return values[5]; }
  float paddingDown() const { return values[6]; }

  template <typename T>
  static CameraFraming of(const T& holder) {
    CameraFraming f;
    for (size_t i = 0; i < f.values.size(); ++i) f.values[i] = holder.*fields<T>()[i];
    return f;
  }
  template <typename T>
  void applyTo(T& holder) const {
    for (size_t i = 0; i < values.size(); ++i) holder.*fields<T>()[i] = values[i];
  }
  // from + (to − from) × t for each value; t is used as given.
  static CameraFraming lerp(const CameraFraming& from, const CameraFraming& to, float t) {
    CameraFraming f;
    for (size_t i = 0; i < f.values.size(); ++i) f.values[i] = from.values[i] + (to.values[i] - from.values[i]) * t;
    return f;
  }

 private:
  template <typename T>
  static const std::array<float T::*, 8>& fields();
};

template <>
inline const std::array<float CameraMultiTarget::*, 8>& CameraFraming::fields<CameraMultiTarget>() {
  using R = CameraMultiTarget;
  static constexpr std::array<float R::*, 8> table{&R::Pitch,       &R::Yaw,           &R::Roll,
                                                   &R::PaddingLeft, &R::PaddingRight,  &R::PaddingUp,
                                                   &R::PaddingDown, &R::MoveSmoothTime};
  return table;
}

template <>
inline const std::array<float CameraMultiTargetDefinition::*, 8>& CameraFraming::fields<CameraMultiTargetDefinition>() {
  using D = CameraMultiTargetDefinition;
  static constexpr std::array<float D::*, 8> table{&D::pitch,       &D::yaw,           &D::roll,
                                                   &D::paddingLeft, &D::paddingRight,  &D::paddingUp,
                                                   &D::paddingDown, &D::moveSmoothTime};
  return table;
}

}  // namespace vandoly
