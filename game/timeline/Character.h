#pragma once
// The figure of a step level (the player, an enemy) whose StepSequence one
// updater drives. It turns the end of its timeline into success and hits
// into failure, and hands both to behaviour components: the success and
// failure behaviours on its own object, then on its sequence's object. None
// found: a default one is added to the character's object (and found there
// next time); several: one composite on the character's object runs them
// in order. The composites themselves are never collected, so a lookup
// never nests one in another and no member runs twice.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedIK.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/timeline/FailureContext.h"

namespace vandoly {

class PlayerCharacter;
class StepRunnerLevel;
class PlayerFailureBehavior;
class PlayerSuccessBehavior;
class StepSequence;
class StepTimelineUpdater;
class Timeline;

class Character : public engine::Behaviour {
 public:
  static constexpr int kPartsSearchDepth = 5;
  static constexpr float kResurrectDuration = 0.5f;  // seconds

  bool dead = false;     // from a failure until the resume or resurrection
  float dieTime = 0.0f;  // normalised timeline time of the failure
  // Drives this character's sequence; the gameplay capabilities reassign it.
  engine::Ref<StepTimelineUpdater> updater;
  engine::Ref<engine::Animator> animator;  // the first below the character, found on creation
  engine::Ref<engine::RagdollPuppet> puppet;
  engine::Ref<engine::BipedIK> ik;

  void onCreate() override;
  void onStart() override;

  virtual void die(FailureContext context) { fail(std::move(context)); }
  virtual PlayerSuccessBehavior* getSuccessBehavior();
  virtual PlayerSuccessBehavior* getDefaultSuccessBehavior();
  virtual PlayerFailureBehavior* getFailureBehavior();
  virtual PlayerFailureBehavior* getDefaultFailureBehavior();
  // Nothing while dead; otherwise dead, and the failure behaviour runs.
  virtual void fail(FailureContext context);
  virtual void succeed();

  // Back on its feet: the current updater's object off, the animator at speed
  // 1, the puppet behaviour getting up, muscle and pin weights back to 1
  // over kResurrectDuration.
  void resurrect();
  // The first Spine muscle of the puppet, or none.
  engine::PuppetMuscle* getMainMuscle();
  // The puppet's balance, the first below the character, or none.
  engine::PuppetBehaviour* puppetBehaviour() const;
  StepSequence* sequence() const;
  Timeline* timeline() const;
  // The player of the enclosing step level, or none.
  PlayerCharacter* levelPlayer() const;
  StepRunnerLevel* enclosingLevel() const;
  // The enclosing level's transform: where the character's effects go.
  engine::Transform* effectParent() const;

 private:
  // With the remote switch "outlineCharacters": the outlined material on the figure's skin.
  void outline();
};

}  // namespace vandoly
