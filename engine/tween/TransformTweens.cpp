/*
 * Builds the tweens that drive a Transform, each from a getter for the start value and a setter
 * for the frames. Plain tweens write absolute values; the blendable ones start from zero and add
 * to whatever the Transform holds, so they can run beside others. Punches and shakes write the
 * start value plus an offset computed from the tween's progress. The lambdas keep a bare pointer
 * to the Transform, which is also passed as the tween's target so that the tween ends with it.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/math/Rotation.h"
#include "engine/tween/TweenShapes.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Tweens one component of the position, with axis 0, 1 or 2 for X, Y or Z.
Tweener<float>& axisTween(Transform& t, float to, float duration, bool local, int axis) {
  Transform* p = &t;
  return Tweens::makeOn<float>(
      t, [p, local, axis] { return (local ? p->localPosition() : p->position())[axis]; },
      [p, local, axis](const float& v) {
        // The position is read afresh for every write and one component replaced, so a moveX and a
        // moveY can run together on one Transform. A position remembered from the start would undo
        // the other tween's work.
        Vec3 pos = local ? p->localPosition() : p->position();
        pos[axis] = v;
        if (local)
          p->setLocalPosition(pos);
        else
          p->setPosition(pos);
      },
      to, duration);
}

Tweener<float>& scaleAxis(Transform& t, float to, float duration, int axis) {
  Transform* p = &t;
  return Tweens::makeOn<float>(
      t, [p, axis] { return p->localScale()[axis]; },
      [p, axis](const float& v) {
        // Read anew as in axisTween, so tweens on other axes keep their effect.
        Vec3 s = p->localScale();
        s[axis] = v;
        p->setLocalScale(s);
      },
      to, duration);
}

// Shared by the world and local rotations. The two add modes turn the current rotation further;
// the other two write Euler angles outright.
Tweener<Vec3>& eulerTween(Transform& t, Vec3 euler, float duration, RotateMode mode, bool local) {
  Transform* p = &t;
  if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
    const bool ownAxes = mode == RotateMode::LocalAxisAdd;
    Tweener<Vec3>& tween = Tweens::makeOn<Vec3>(
        t, [] { return Vec3(0.0f); },
        [p, local, ownAxes](const Vec3& delta) {
          const Quat turn = math::fromEuler(delta);
          const Quat now = local ? p->localRotation() : p->rotation();
          // Multiplying on the right turns about the object's own axes, on the left about the axes
          // of the space the rotation is given in.
          const Quat next = ownAxes ? now * turn : turn * now;
          // Normalized on every write, because rounding in repeated products would slowly pull the
          // quaternion's length away from 1.
          if (local)
            p->setLocalRotation(math::normalize(next));
          else
            p->setRotation(math::normalize(next));
        },
        euler, duration);
    // The setter adds what it is given to the current rotation, so it needs the step since the
    // last write, not the total so far. For a 90 degree turn in three equal steps that is 30 each
    // time, not 30, 60, 90.
    tween.setBlendable();
    return tween;
  }
  Tweener<Vec3>& tween = Tweens::makeOn<Vec3>(
      t, [p, local] { return local ? p->localEulerAngles() : p->eulerAngles(); },
      [p, local](const Vec3& angles) {
        if (local)
          p->setLocalEulerAngles(angles);
        else
          p->setEulerAngles(angles);
      },
      euler, duration);
  // From 350 to 10 degrees, Fast goes 20 forwards, while FastBeyond360 runs the 340 back.
  // FastBeyond360 is therefore the mode for turns of more than half a circle.
  if (mode == RotateMode::Fast) tween.setShortestEuler();
  return tween;
}

// A tween that stays at its start plus an offset shape.
Tweener<Vec3>& shaped(Transform& t, Tweener<Vec3>::Getter get, Tweener<Vec3>::Setter set, float duration,
                      std::function<Vec3(float)> offset) {
  return Tweens::makeOn<Vec3>(t, std::move(get), std::move(set), Vec3(0.0f), duration)
      .setOffsetShape(std::move(offset));
}

// The arguments are captured by value, since the function runs long after this call has returned.
std::function<Vec3(float)> punchOffset(Vec3 punch, int vibrato, float elasticity) {
  return [=](float f) { return TweenShapes::punch(punch, f, vibrato, elasticity); };
}

// The jumps are worked out once, when the tween is built, so every loop and replay follows the
// same path. duration must be the tween's own, as the points are laid out for it.
std::function<Vec3(float)> shakeOffset(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  auto points =
      std::make_shared<std::vector<Vec3>>(TweenShapes::shakePoints(duration, strength, vibrato, randomness, fadeOut));
  return [points](float f) { return TweenShapes::shake(*points, f); };
}

// This and the helpers below capture the pointer itself, not a reference to the parameter, which
// would dangle once the helper returned.
Tweener<Vec3>::Getter localPosition(Transform* p) {
  return [p] { return p->localPosition(); };
}
Tweener<Vec3>::Setter setLocalPosition(Transform* p) {
  return [p](const Vec3& v) { p->setLocalPosition(v); };
}
Tweener<Vec3>::Getter localScale(Transform* p) {
  return [p] { return p->localScale(); };
}
Tweener<Vec3>::Setter setLocalScale(Transform* p) {
  return [p](const Vec3& v) { p->setLocalScale(v); };
}
Tweener<Vec3>::Getter localEuler(Transform* p) {
  return [p] { return p->localEulerAngles(); };
}
Tweener<Vec3>::Setter setLocalEuler(Transform* p) {
  return [p](const Vec3& v) { p->setLocalEulerAngles(v); };
}

}  // namespace

// Writes the world position, so movement of a parent during the tween does not shift the path;
// localMove goes along with the parent.
Tweener<Vec3>& TransformTweens::move(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Tweens::makeOn<Vec3>(
      t, [p] { return p->position(); }, [p](const Vec3& v) { p->setPosition(v); }, to, duration);
}
Tweener<float>& TransformTweens::moveX(Transform& t, float to, float duration) {
  return axisTween(t, to, duration, false, 0);
}
Tweener<float>& TransformTweens::moveY(Transform& t, float to, float duration) {
  return axisTween(t, to, duration, false, 1);
}
Tweener<float>& TransformTweens::moveZ(Transform& t, float to, float duration) {
  return axisTween(t, to, duration, false, 2);
}

Tweener<Vec3>& TransformTweens::localMove(Transform& t, Vec3 to, float duration) {
  return Tweens::makeOn<Vec3>(t, localPosition(&t), setLocalPosition(&t), to, duration);
}
Tweener<float>& TransformTweens::localMoveX(Transform& t, float to, float duration) {
  return axisTween(t, to, duration, true, 0);
}
Tweener<float>& TransformTweens::localMoveY(Transform& t, float to, float duration) {
  return axisTween(t, to, duration, true, 1);
}
Tweener<float>& TransformTweens::localMoveZ(Transform& t, float to, float duration) {
  return axisTween(t, to, duration, true, 2);
}

Tweener<Vec3>& TransformTweens::rotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
  return eulerTween(t, eulerDegrees, duration, mode, false);
}
Tweener<Vec3>& TransformTweens::localRotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
  return eulerTween(t, eulerDegrees, duration, mode, true);
}

// Takes the shorter arc between two orientations, so a full turn cannot be asked for here: 360
// degrees is the same orientation as 0. Use rotate with FastBeyond360 for that.
Tweener<Quat>& TransformTweens::rotateQuaternion(Transform& t, Quat to, float duration) {
  Transform* p = &t;
  return Tweens::makeOn<Quat>(
      t, [p] { return p->rotation(); }, [p](const Quat& q) { p->setRotation(q); }, to, duration);
}
Tweener<Quat>& TransformTweens::localRotateQuaternion(Transform& t, Quat to, float duration) {
  Transform* p = &t;
  return Tweens::makeOn<Quat>(
      t, [p] { return p->localRotation(); }, [p](const Quat& q) { p->setLocalRotation(q); }, to, duration);
}

Tweener<Vec3>& TransformTweens::scale(Transform& t, Vec3 to, float duration) {
  return Tweens::makeOn<Vec3>(t, localScale(&t), setLocalScale(&t), to, duration);
}
// One number for all axes: 2 becomes (2, 2, 2).
Tweener<Vec3>& TransformTweens::scale(Transform& t, float to, float duration) { return scale(t, Vec3(to), duration); }
Tweener<float>& TransformTweens::scaleX(Transform& t, float to, float duration) {
  return scaleAxis(t, to, duration, 0);
}
Tweener<float>& TransformTweens::scaleY(Transform& t, float to, float duration) {
  return scaleAxis(t, to, duration, 1);
}
Tweener<float>& TransformTweens::scaleZ(Transform& t, float to, float duration) {
  return scaleAxis(t, to, duration, 2);
}

// The tween runs from zero to the offset and each step is added to the current position. Two at
// once, by (1, 0, 0) and (0, 2, 0), end at the start plus (1, 2, 0), and a change made by other
// code in between is kept.
Tweener<Vec3>& TransformTweens::blendableMoveBy(Transform& t, Vec3 by, float duration) {
  Transform* p = &t;
  Tweener<Vec3>& tween = Tweens::makeOn<Vec3>(
      t, [] { return Vec3(0.0f); }, [p](const Vec3& d) { p->setPosition(p->position() + d); }, by, duration);
  tween.setBlendable();
  return tween;
}
Tweener<Vec3>& TransformTweens::blendableLocalMoveBy(Transform& t, Vec3 by, float duration) {
  Transform* p = &t;
  Tweener<Vec3>& tween = Tweens::makeOn<Vec3>(
      t, [] { return Vec3(0.0f); }, [p](const Vec3& d) { p->setLocalPosition(p->localPosition() + d); }, by, duration);
  tween.setBlendable();
  return tween;
}
Tweener<Vec3>& TransformTweens::blendableRotateBy(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
  // Fast and FastBeyond360 would write absolute angles and so wipe out what other tweens add; they
  // are turned into WorldAxisAdd.
  return eulerTween(t, eulerDegrees, duration, mode == RotateMode::LocalAxisAdd ? mode : RotateMode::WorldAxisAdd,
                    false);
}
Tweener<Vec3>& TransformTweens::blendableLocalRotateBy(Transform& t, Vec3 eulerDegrees, float duration) {
  return eulerTween(t, eulerDegrees, duration, RotateMode::LocalAxisAdd, true);
}
// Adds to the scale rather than multiplying it: by 1 on a scale of 2 ends at 3.
Tweener<Vec3>& TransformTweens::blendableScaleBy(Transform& t, Vec3 by, float duration) {
  Transform* p = &t;
  Tweener<Vec3>& tween = Tweens::makeOn<Vec3>(
      t, [] { return Vec3(0.0f); }, [p](const Vec3& d) { p->setLocalScale(p->localScale() + d); }, by, duration);
  tween.setBlendable();
  return tween;
}

// Works on the local position, so the object can be carried by a moving parent meanwhile. The
// setter writes start plus offset, so another plain tween on the same local position would be
// overwritten, or overwrite this one.
Tweener<Vec3>& TransformTweens::punchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return shaped(t, localPosition(&t), setLocalPosition(&t), duration, punchOffset(punch, vibrato, elasticity));
}
Tweener<Vec3>& TransformTweens::punchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return shaped(t, localScale(&t), setLocalScale(&t), duration, punchOffset(punch, vibrato, elasticity));
}
// The punch is added to the local Euler angles axis by axis, in degrees, not composed as a
// rotation.
Tweener<Vec3>& TransformTweens::punchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return shaped(t, localEuler(&t), setLocalEuler(&t), duration, punchOffset(punch, vibrato, elasticity));
}

Tweener<Vec3>& TransformTweens::shakePosition(Transform& t, float duration, Vec3 strength, int vibrato,
                                              float randomness, bool fadeOut) {
  return shaped(t, localPosition(&t), setLocalPosition(&t), duration,
                shakeOffset(duration, strength, vibrato, randomness, fadeOut));
}
Tweener<Vec3>& TransformTweens::shakeRotation(Transform& t, float duration, Vec3 strength, int vibrato,
                                              float randomness, bool fadeOut) {
  return shaped(t, localEuler(&t), setLocalEuler(&t), duration,
                shakeOffset(duration, strength, vibrato, randomness, fadeOut));
}
// The strength is an offset to the scale, not a factor: a strength of 1 on a scale of 1 can swing
// between 0 and 2.
Tweener<Vec3>& TransformTweens::shakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                                           bool fadeOut) {
  return shaped(t, localScale(&t), setLocalScale(&t), duration,
                shakeOffset(duration, strength, vibrato, randomness, fadeOut));
}

}  // namespace engine
