#pragma once
// Tween shortcuts for a Transform. Each returns the new tween, targeting the
// Transform (so it dies with the object and kill-by-target finds it by the
// Transform). Positions in world units, angles in degrees (Euler order and
// handedness as Rotation.h), durations in seconds. Start values are read
// when the tween starts.
//
//   move / localMove (+ X, Y, Z)   to a world / local position, or one axis of it
//   rotate / localRotate           to Euler angles, by `mode`:
//       Fast           each axis the shorter way (default)
//       FastBeyond360  each axis all the way from the current angles
//       WorldAxisAdd   by these angles about the world axes, from where it is
//       LocalAxisAdd   by these angles about its own axes, from where it is
//   rotateQuaternion / localRotateQuaternion   to a rotation, the shorter arc
//   scale (+ X, Y, Z)              to a local scale (a float: the same on all axes)
//   blendable...By                 by an offset; several on one transform
//                                  add up instead of fighting
//   punch...                       out to `punch` and back, `vibrato` swings
//                                  (default 10) that die down, swinging back
//                                  `elasticity` (0..1, default 1) as far;
//                                  ends where it started; linear ease
//   shake...                       jumps about its start by up to `strength`
//                                  per axis, `vibrato` jumps a second
//                                  (default 10), each turned up to
//                                  `randomness` degrees (default 90) from the
//                                  last; fading out unless told not to; ends
//                                  where it started; the same jumps on every
//                                  run
#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"

namespace engine {

enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

class TransformTweens {
 public:
  static Tweener<Vec3>& move(Transform& t, Vec3 to, float duration);
  static Tweener<float>& moveX(Transform& t, float to, float duration);
  static Tweener<float>& moveY(Transform& t, float to, float duration);
  static Tweener<float>& moveZ(Transform& t, float to, float duration);
  static Tweener<Vec3>& localMove(Transform& t, Vec3 to, float duration);
  static Tweener<float>& localMoveX(Transform& t, float to, float duration);
  static Tweener<float>& localMoveY(Transform& t, float to, float duration);
  static Tweener<float>& localMoveZ(Transform& t, float to, float duration);

  static Tweener<Vec3>& rotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
  static Tweener<Vec3>& localRotate(Transform& t, Vec3 eulerDegrees, float duration,
                                    RotateMode mode = RotateMode::Fast);
  static Tweener<Quat>& rotateQuaternion(Transform& t, Quat to, float duration);
  static Tweener<Quat>& localRotateQuaternion(Transform& t, Quat to, float duration);

  static Tweener<Vec3>& scale(Transform& t, Vec3 to, float duration);
  static Tweener<Vec3>& scale(Transform& t, float to, float duration);
  static Tweener<float>& scaleX(Transform& t, float to, float duration);
  static Tweener<float>& scaleY(Transform& t, float to, float duration);
  static Tweener<float>& scaleZ(Transform& t, float to, float duration);

  static Tweener<Vec3>& blendableMoveBy(Transform& t, Vec3 by, float duration);
  static Tweener<Vec3>& blendableLocalMoveBy(Transform& t, Vec3 by, float duration);
  // mode WorldAxisAdd or LocalAxisAdd; the others count as WorldAxisAdd.
  static Tweener<Vec3>& blendableRotateBy(Transform& t, Vec3 eulerDegrees, float duration,
                                          RotateMode mode = RotateMode::WorldAxisAdd);
  static Tweener<Vec3>& blendableLocalRotateBy(Transform& t, Vec3 eulerDegrees, float duration);
  static Tweener<Vec3>& blendableScaleBy(Transform& t, Vec3 by, float duration);

  static Tweener<Vec3>& punchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                                      float elasticity = 1.0f);
  static Tweener<Vec3>& punchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tweener<Vec3>& punchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                                      float elasticity = 1.0f);
  static Tweener<Vec3>& shakePosition(Transform& t, float duration, Vec3 strength = Vec3(1.0f), int vibrato = 10,
                                      float randomness = 90.0f, bool fadeOut = true);
  static Tweener<Vec3>& shakeRotation(Transform& t, float duration, Vec3 strength = Vec3(90.0f), int vibrato = 10,
                                      float randomness = 90.0f, bool fadeOut = true);
  static Tweener<Vec3>& shakeScale(Transform& t, float duration, Vec3 strength = Vec3(1.0f), int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);
};

}  // namespace engine
