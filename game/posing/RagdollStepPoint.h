#pragma once
// The draggable step point of the ragdoll steps: it holds the player's
// timeline until the finger has pulled the character's ragdoll limbs three
// quarters of the way into the step's target pose.
//
// When its inputs are created the step generates one PuppetGuidePoint per
// entry of `limbs`, the two pose snapshots, the touch planes and the pose
// progress (Step::doAddRagdollStepPoint) into a container under this point.
// Three frames later the content goes live and the player's puppet is fully
// mapped (physics shows on the bones); 0.3 s later it goes limp over 0.15 s.
// On completion the puppet hands the bones back to the animation and pins
// over 0.5 s (not while the player is dead: the failure owns the puppet);
// 1 s later the content is removed and the puppet calmed (Kinematic with pin
// 1, Active again two frames later).
//
// Configuration components on the same object: preconfigure once the content
// is generated, postconfigure once it is live (all of them, in component
// order), cleanup at every reset; configure is never called.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ik/BipedEffector.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/DraggableStepPoint.h"

namespace engine {
class RagdollPuppet;
}

namespace vandoly {

class ProgressProvider;
class RagdollGuidePoint;
class RagdollStepPointConfiguration;
class StepTimelineUpdater;

class RagdollStepPoint : public DraggableStepPoint {
 public:
  static constexpr float kDefaultProgressToFinish = 0.75f;
  static constexpr float kLimpDelaySeconds = 0.3f;
  static constexpr float kLimpSeconds = 0.15f;
  static constexpr float kReturnSeconds = 0.5f;
  static constexpr float kResetDelaySeconds = 1.0f;
  static constexpr int kLiveAfterFrames = 3;
  static constexpr int kCalmFrames = 2;
  static constexpr int kSearchDepth = 5;

  // ---- fields ----
  std::vector<engine::Ref<RagdollGuidePoint>> guidePoints;  // the generated points
  engine::Ref<engine::SceneObject> guidePointsContainer;    // the generated content
  engine::Ref<engine::RagdollPuppet> puppet;                // the player's puppet
  std::vector<engine::BipedEffector> limbs;                 // effectors with guide points; empty: none
  engine::Ref<ProgressProvider> progressProvider;           // the pose progress under the point
  float progressToFinish = kDefaultProgressToFinish;        // completion strictly above this

  // ---- the step point protocol ----
  std::string getTutorialHelperText() override { return "DRAG TO MOVE"; }
  void forceDeactivate() override;
  bool checkDeactivation() override;
  bool reset() override;
  bool setActive(bool b) override;
  bool createSliders() override;
  float getProgress() override;

  // Calls `hook` on every configuration component of this object, in component order.
  void forEachConfiguration(const std::function<void(RagdollStepPointConfiguration&)>& hook);

 private:
  engine::Routine createContent();
  engine::Routine resetAndCalmPuppet();
  StepTimelineUpdater* playerUpdater() const;

  // Resets and activations so far: a routine of an earlier attempt stops.
  unsigned resetCount_ = 0;
  unsigned activationCount_ = 0;
};

}  // namespace vandoly
