#pragma once
// A small character built in code for the animation tests: "Hero" (with an
// Animator) > "Hips" > "Spine" > "Head", plus "Hips/LeftLeg", and clips and
// controllers the test owns (content assets are owned by the content
// library; here the fixture keeps them alive).
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "tests/support/WorldTest.h"

namespace engine::testing {

class AnimationRig : public WorldTest {
 protected:
  AnimationRig();

  AnimationClip& makeClip(const std::string& name, float length, bool loop);
  AnimatorController& makeController(const std::string& name);
  static void addState(AnimatorController& c, const std::string& name, AnimationClip* clip, float speed = 1.0f);
  static void addParameter(AnimatorController& c, const std::string& name, AnimatorParameterType type);
  static AnimatorTransition& addTransition(AnimatorController& c, const std::string& from, const std::string& to,
                                           float duration = 0.0f);

  // A bone track that holds one value.
  static void holdPosition(AnimationClip& clip, const std::string& path, Vec3 value);
  // A straight track from `from` at 0 to `to` at the clip's end.
  static void movePosition(AnimationClip& clip, const std::string& path, Vec3 from, Vec3 to);
  static void turn(AnimationClip& clip, const std::string& path, Vec3 fromEuler, Vec3 toEuler);

  static AnimationEvent event(float time, std::string operation, int intArgument = 0, std::string stringArgument = "");

  Vec3 hipsPosition() const { return hips.transform().localPosition(); }

  SceneObject& hero;
  SceneObject& hips;
  SceneObject& spine;
  SceneObject& head;
  SceneObject& leftLeg;
  Animator* animator = nullptr;

  // "Idle": 1 s loop, hips held at (0, 1, 0).
  // "Walk": 1 s loop, hips from (0, 1, 0) to (0, 2, 0); spine turns 0 to 90
  //          degrees about y; root moves 1 forward.
  // "Dance": 2 s once, hips from (0, 0, 0) to (2, 0, 0).
  AnimationClip* idle = nullptr;
  AnimationClip* walk = nullptr;
  AnimationClip* dance = nullptr;
  // States Idle, Walk, Dance. Parameters: "Dance" trigger, "Walking" bool,
  // "Speed" float, "Steps" int. Transitions: any state to Dance on the
  // trigger (instant, not to itself); Dance to Idle at its end (instant);
  // Idle to Walk while Walking (0.5 s).
  AnimatorController* controller = nullptr;

 private:
  std::vector<std::unique_ptr<AnimationClip>> clips_;
  std::vector<std::unique_ptr<AnimatorController>> controllers_;
};

}  // namespace engine::testing
