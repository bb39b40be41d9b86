#pragma once
// The keyed tracks an animation clip is made of. Every track is a list of keys
// in time order (seconds from the clip's start); between two keys a value is
// interpolated linearly (rotations spherically), before the first key and
// after the last the end value holds.
//
// Content form of a bone curve (rotations are Euler degrees [x, y, z] or a
// quaternion [x, y, z, w]):
//   { "path": "Hips/Spine",
//     "position": [ { "time": 0, "value": [0, 0.2, 0] }, { "time": 1, "value": [0, 0.25, 0] } ],
//     "rotation": [ { "time": 0, "value": [0, 0, 0] },   { "time": 1, "value": [10, 0, 0] } ] }
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/math/Types.h"

namespace engine {

struct Vec3Key {
  float time = 0.0f;
  Vec3 value{0.0f};
  static void describe(RecordBuilder<Vec3Key>& r) { r.field("time", &Vec3Key::time).field("value", &Vec3Key::value); }
};

struct RotationKey {
  float time = 0.0f;
  Quat value = identityRotation();
  static void describe(RecordBuilder<RotationKey>& r) {
    r.field("time", &RotationKey::time).field("value", &RotationKey::value);
  }
};

struct FloatKey {
  float time = 0.0f;
  float value = 0.0f;
  static void describe(RecordBuilder<FloatKey>& r) { r.field("time", &FloatKey::time).field("value", &FloatKey::value); }
};

// Local position, rotation and scale of one bone. Empty tracks leave that part
// of the bone to its rest pose (the pose it had when the animator bound it).
struct BoneCurve {
  // Path of names below the animated object ("Hips/Spine/Chest"); "" is the
  // animated object itself.
  std::string path;
  std::vector<Vec3Key> position;
  std::vector<RotationKey> rotation;
  std::vector<Vec3Key> scale;
  static void describe(RecordBuilder<BoneCurve>& r) {
    r.field("path", &BoneCurve::path)
        .field("position", &BoneCurve::position)
        .field("rotation", &BoneCurve::rotation)
        .field("scale", &BoneCurve::scale);
  }
};

// The weight (0..100) of one blend shape of the skinned mesh at `path`.
struct BlendShapeCurve {
  std::string path;
  std::string shape;  // the blend shape's name on that mesh
  std::vector<FloatKey> weight;
  static void describe(RecordBuilder<BlendShapeCurve>& r) {
    r.field("path", &BlendShapeCurve::path).field("shape", &BlendShapeCurve::shape).field("weight", &BlendShapeCurve::weight);
  }
};

// Where the character's root is at each clip time, relative to where it
// stood at time 0, in the animated object's own space. An animator turns the
// change between two times into root motion (Animator.h).
struct RootMotionCurves {
  std::vector<Vec3Key> position;
  std::vector<RotationKey> rotation;
  bool empty() const { return position.empty() && rotation.empty(); }
  static void describe(RecordBuilder<RootMotionCurves>& r) {
    r.field("position", &RootMotionCurves::position).field("rotation", &RootMotionCurves::rotation);
  }
};

// A named operation called when playback passes `time` (seconds). It reaches
// every component on the animated object whose type registers an operation of
// that name; the argument given is the one of the operation's kind (a bool
// operation gets intArgument != 0).
struct AnimationEvent {
  float time = 0.0f;
  std::string operation;
  float floatArgument = 0.0f;
  int intArgument = 0;
  std::string stringArgument;
  static void describe(RecordBuilder<AnimationEvent>& r) {
    r.field("time", &AnimationEvent::time)
        .field("operation", &AnimationEvent::operation)
        .field("floatArgument", &AnimationEvent::floatArgument)
        .field("intArgument", &AnimationEvent::intArgument)
        .field("stringArgument", &AnimationEvent::stringArgument);
  }
};

}  // namespace engine
