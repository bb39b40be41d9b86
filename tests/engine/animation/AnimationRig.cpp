/*
 * Builds a small bone hierarchy with three clips and one controller, simple enough that a test can
 * work out each expected pose by hand. The constructor calls the helpers below to fill the clips
 * and the controller and attaches the animator last, when bones and states are in place. Clips and
 * controllers are owned by the fixture's lists, and the states refer to them, so they stay alive
 * as long as the fixture does. Tests use the same helpers to add controllers or swap a clip's
 * events.
 */
#include "tests/engine/animation/AnimationRig.h"

#include "engine/math/Rotation.h"

namespace engine::testing {

AnimationRig::AnimationRig()
    : hero(makeObject("Hero")),
      hips(makeObject("Hips", &hero)),
      spine(makeObject("Spine", &hips)),
      head(makeObject("Head", &spine)),
      leftLeg(makeObject("LeftLeg", &hips)) {
  // No clip puts the hips at 0.9, so a test can tell the untouched pose from an animated one.
  hips.transform().setLocalPosition(Vec3(0.0f, 0.9f, 0.0f));
  spine.transform().setLocalPosition(Vec3(0.0f, 0.3f, 0.0f));

  idle = &makeClip("Idle", 1.0f, true);
  holdPosition(*idle, "Hips", Vec3(0.0f, 1.0f, 0.0f));

  walk = &makeClip("Walk", 1.0f, true);
  movePosition(*walk, "Hips", Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 2.0f, 0.0f));
  turn(*walk, "Hips/Spine", Vec3(0.0f), Vec3(0.0f, 90.0f, 0.0f));
  walk->rootMotion.position = {{0.0f, Vec3(0.0f)}, {1.0f, Vec3(0.0f, 0.0f, 1.0f)}};

  dance = &makeClip("Dance", 2.0f, false);
  movePosition(*dance, "Hips", Vec3(0.0f), Vec3(2.0f, 0.0f, 0.0f));

  controller = &makeController("HeroController");
  addState(*controller, "Idle", idle);
  addState(*controller, "Walk", walk);
  addState(*controller, "Dance", dance);
  addParameter(*controller, "Dance", AnimatorParameterType::Trigger);
  addParameter(*controller, "Walking", AnimatorParameterType::Bool);
  addParameter(*controller, "Speed", AnimatorParameterType::Float);
  addParameter(*controller, "Steps", AnimatorParameterType::Int);
  // An empty source means any state. Each returned reference points into the transitions vector,
  // which the next addTransition may reallocate, so one transition is finished before the next is
  // added.
  AnimatorTransition& toDance = addTransition(*controller, "", "Dance");
  toDance.conditions.push_back({"Dance", ConditionMode::If, 0.0f});
  toDance.canTransitionToSelf = false;
  AnimatorTransition& back = addTransition(*controller, "Dance", "Idle");
  back.hasExitTime = true;
  back.exitTime = 1.0f;
  addTransition(*controller, "Idle", "Walk", 0.5f).conditions.push_back({"Walking", ConditionMode::If, 0.0f});

  animator = hero.addComponent<Animator>();
  animator->setController(controller);
}

// The list holds pointers, so the returned reference stays valid when more clips are added.
AnimationClip& AnimationRig::makeClip(const std::string& name, float length, bool loop) {
  auto clip = std::make_unique<AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  clips_.push_back(std::move(clip));
  return *clips_.back();
}

AnimatorController& AnimationRig::makeController(const std::string& name) {
  auto c = std::make_unique<AnimatorController>();
  c->name = name;
  controllers_.push_back(std::move(c));
  return *controllers_.back();
}

void AnimationRig::addState(AnimatorController& c, const std::string& name, AnimationClip* clip, float speed) {
  AnimatorState s;
  s.name = name;
  s.clip = clip;
  s.speed = speed;
  c.states.push_back(s);
}

void AnimationRig::addParameter(AnimatorController& c, const std::string& name, AnimatorParameterType type) {
  AnimatorParameter p;
  p.name = name;
  p.type = type;
  c.parameters.push_back(p);
}

AnimatorTransition& AnimationRig::addTransition(AnimatorController& c, const std::string& from, const std::string& to,
                                                float duration) {
  AnimatorTransition t;
  t.from = from;
  t.to = to;
  t.duration = duration;
  c.transitions.push_back(t);
  return c.transitions.back();
}

void AnimationRig::holdPosition(AnimationClip& clip, const std::string& path, Vec3 value) {
  BoneCurve curve;
  curve.path = path;
  curve.position = {{0.0f, value}};
  clip.curves.push_back(curve);
}

// The last key sits at the clip's length, so that has to be set before this is called.
void AnimationRig::movePosition(AnimationClip& clip, const std::string& path, Vec3 from, Vec3 to) {
  BoneCurve curve;
  curve.path = path;
  curve.position = {{0.0f, from}, {clip.length, to}};
  clip.curves.push_back(curve);
}

// Reuses the first curve with this path and replaces its rotation keys, so a bone can have
// position and rotation in one curve. The position helpers append a new curve on every call, so
// call them before this one.
void AnimationRig::turn(AnimationClip& clip, const std::string& path, Vec3 fromEuler, Vec3 toEuler) {
  for (BoneCurve& c : clip.curves)
    if (c.path == path) {
      c.rotation = {{0.0f, math::fromEuler(fromEuler)}, {clip.length, math::fromEuler(toEuler)}};
      return;
    }
  BoneCurve curve;
  curve.path = path;
  curve.rotation = {{0.0f, math::fromEuler(fromEuler)}, {clip.length, math::fromEuler(toEuler)}};
  clip.curves.push_back(curve);
}

AnimationEvent AnimationRig::event(float time, std::string operation, int intArgument, std::string stringArgument) {
  AnimationEvent e;
  e.time = time;
  e.operation = std::move(operation);
  e.intArgument = intArgument;
  e.stringArgument = std::move(stringArgument);
  return e;
}

}  // namespace engine::testing
