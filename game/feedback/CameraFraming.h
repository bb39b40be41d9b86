#pragma once
// The eight framing values that presets tween and blend: the angles, the
// paddings and the move smoothing (the field of view travels apart, since
// timed transitions leave it alone). The rig's fields are named with a
// capital first letter, the preset's without.
#include "game/feedback/CameraMultiTarget.h"
#include "game/feedback/CameraMultiTargetDefinition.h"

namespace vandoly {

struct CameraFraming {
  float pitch = 0.0f, yaw = 0.0f, roll = 0.0f;
  float paddingLeft = 0.0f, paddingRight = 0.0f, paddingUp = 0.0f, paddingDown = 0.0f;
  float moveSmoothTime = 0.0f;

  static CameraFraming of(const CameraMultiTarget& rig) {
    return {rig.Pitch,        rig.Yaw,       rig.Roll,        rig.PaddingLeft,
            rig.PaddingRight, rig.PaddingUp, rig.PaddingDown, rig.MoveSmoothTime};
  }
  static CameraFraming of(const CameraMultiTargetDefinition& d) {
    return {d.pitch, d.yaw, d.roll, d.paddingLeft, d.paddingRight, d.paddingUp, d.paddingDown, d.moveSmoothTime};
  }

  // from + (to − from) × t for each value; t is used as given.
  static CameraFraming lerp(const CameraFraming& from, const CameraFraming& to, float t) {
    auto at = [t](float a, float b) { return a + (b - a) * t; };
    return {at(from.pitch, to.pitch),
            at(from.yaw, to.yaw),
            at(from.roll, to.roll),
            at(from.paddingLeft, to.paddingLeft),
            at(from.paddingRight, to.paddingRight),
            at(from.paddingUp, to.paddingUp),
            at(from.paddingDown, to.paddingDown),
            at(from.moveSmoothTime, to.moveSmoothTime)};
  }

  void applyTo(CameraMultiTarget& rig) const {
    rig.Pitch = pitch;
    rig.Yaw = yaw;
    rig.Roll = roll;
    rig.PaddingLeft = paddingLeft;
    rig.PaddingRight = paddingRight;
    rig.PaddingUp = paddingUp;
    rig.PaddingDown = paddingDown;
    rig.MoveSmoothTime = moveSmoothTime;
  }
  void applyTo(CameraMultiTargetDefinition& d) const {
    d.pitch = pitch;
    d.yaw = yaw;
    d.roll = roll;
    d.paddingLeft = paddingLeft;
    d.paddingRight = paddingRight;
    d.paddingUp = paddingUp;
    d.paddingDown = paddingDown;
    d.moveSmoothTime = moveSmoothTime;
  }
};

}  // namespace vandoly
