#pragma once
// A snapshot of one playing state, as Animator::currentStateInfo gives it.
// Valid for the moment it was taken; `clip` points at a shared asset and is
// not to be kept across frames.
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorHash.h"

namespace engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;        // hash of the plain state name
  int fullPathHash = 0;         // hash of "Base Layer." + name
  float normalizedTime = 0.0f;  // unwrapped: 2.25 = a quarter into the third loop
  float speed = 1.0f;           // the state's own speed
  bool loop = false;
  const AnimationClip* clip = nullptr;  // none when no state plays or it has no clip

  // Either form of the name: "Dance" or "Base Layer.Dance".
  bool isName(std::string_view name) const {
    const int h = animatorHash(name);
    return shortNameHash != 0 && (h == shortNameHash || h == fullPathHash);
  }
  std::string clipName() const { return clip ? clip->name : std::string(); }
  float clipLength() const { return clip ? clip->length : 0.0f; }  // seconds
};

}  // namespace engine
