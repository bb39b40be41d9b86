#pragma once
// The draggable step point of the IK steps: it holds the player's timeline at
// its step time until the finger has dragged the character's limbs into the
// step's target pose.
//
// Its inputs are built lazily. Once the lead-up has passed
// ratioToShowGuidePoints, the step generates the guide points, the two pose
// snapshots, the touch planes and the pose progress from the step animation
// (Step::doAddIKStepPoint); the content lives under this point and is reused
// by later activations. On the first touch (or at the sliding start) the
// planes are re-oriented from the pose the character stands in and the
// full-body IK fades in; from then on 1 − the pose progress drives the
// timeline, and the step completes once every guide point is autocompleted.
//
// Configuration components on the same object hook into four moments, in
// component order: preconfigure on creation (all of them), configure once the
// generated guide points are collected (enabled ones, only in the pass that
// generated them), postconfigure when the inputs are created and cleanup at
// every reset (enabled ones).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ik/BipedEffector.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/DraggableStepPoint.h"

namespace engine {
class BipedIK;
}

namespace vandoly {

class EnemyCharacter;
class IKGuidePoint;
class IKStepPointConfiguration;
class ProgressCondition;
class ProgressProvider;

class IKStepPoint : public DraggableStepPoint {
 public:
  static constexpr float kDefaultFadeOutDuration = 0.5f;
  static constexpr float kDefaultRatioToShowGuidePoints = 0.6f;
  static constexpr float kIkFadeInSeconds = 0.25f;
  static constexpr float kForcedCompletionRetrySeconds = 0.1f;
  static constexpr float kResetAfterFadeOutSeconds = 1.0f;
  static constexpr float kReactivationDelaySeconds = 1.0f;
  static constexpr float kSlidersCameraMinSmoothTime = 0.1f;
  static constexpr float kMoreGuidePointsPullBodyDragRatio = 0.3f;
  static constexpr int kSearchDepth = 5;

  // ---- fields ----
  std::vector<engine::Ref<IKGuidePoint>> guidePoints;  // collected from the hierarchy under the point
  engine::Ref<ProgressProvider> progressProvider;      // the pose progress under the point
  engine::Ref<engine::SceneObject> guidePointsContainer;  // holder of the generated content
  engine::Ref<engine::BipedIK> ik;  // of the sequence's animator object, taken on activation
  bool slidersPreCreated = false;
  bool sliderPreCreationInProgress = false;
  float originalSliderStepTime = 0.0f;  // the authored sliding start, restored by reset
  bool touchRecognized = false;         // the inputs were created
  float fadeOutDuration = kDefaultFadeOutDuration;  // IK fade-out and autocompletion seconds
  bool rotatePlanes = false;                  // re-oriented planes get (90, −90, 0) degrees
  bool waitForAutocompletionToAdvance = false;  // a point still gliding holds completion
  bool avoidAnimationProgression = false;       // the drag never moves the timeline
  std::vector<engine::BipedEffector> overrideTypes;        // effectors with guide points; empty = all
  std::vector<engine::BipedEffector> abOverrideTypes;      // instead, with "moreGuidePoints"
  std::vector<engine::BipedEffector> parkourOverrideTypes;  // joins the above with "moreLimbsOnParkour"
  bool generateTouchLines = false;  // guide points from the touch-line templates
  bool avoidGoingBeyondLineStart = false;  // handed to a single guide point
  bool avoidGoingBeyondLineEnd = false;
  bool pauseCameraWhenActive = false;
  bool enableOnlyWhenGameplayIkOnly = false;
  std::vector<engine::Ref<EnemyCharacter>> associatedEnemies;  // enemies this step attacks
  float ratioToShowGuidePoints = kDefaultRatioToShowGuidePoints;  // of the lead-up
  bool requireAllCompletedToAdvance = false;  // no autocomplete-all
  bool wasObstacleSlowedDown = false;
  bool forceResetWasActive = false;  // always re-activatable after a reset
  engine::Ref<ProgressCondition> autocompletionCondition;  // must hold before any autocompletion

  // ---- the step point protocol ----
  void onCreate() override;
  void onStart() override;
  float getCameraMinSmoothTime() override;
  std::string getTutorialHelperText() override;
  bool canEnemyDieWhenCollidedWithPlayer(const engine::Collision& collision) override;
  void forceDeactivate() override;
  bool checkDeactivation() override;
  bool reset() override;
  float modifyTime(float globalTime, float deltaTime) override;
  bool setActive(bool b) override;
  bool allowResettingWasActiveBeforeDuringReset() override { return false; }
  bool createSliders() override;
  float getProgress() override;
  // Starts the pre-creation once; false when it is done or running.
  virtual bool preCreateSliders();
  virtual engine::Routine doPreCreateSliders();

  // ---- other operations ----
  // Asked by a guide point below this point before it autocompletes.
  bool canAutocompleteGuidePoint();
  // Starts the guide-point build on its own.
  void createGuidePointContainer();
  void handleSwipeDetected();
  void handleGuidePointToggled(engine::Vec3 position, bool touchDown);
  // Calls `hook` on the configuration components of this object in
  // component order; disabled ones only when `includeDisabled`.
  void forEachConfiguration(bool includeDisabled, const std::function<void(IKStepPointConfiguration&)>& hook);

 private:
  engine::Routine doCreateGuidePointContainer();
  engine::Routine doCreateSliders();
  engine::Routine doAutocompleteAll();
  engine::Routine doSwipe();
  // The sequence's solver: `ik` once activated, else looked up.
  engine::BipedIK* solver();
  void takeProgressProvider();
  void collectActiveGuidePoints();
  void addSwipeDetector(IKGuidePoint& only);
  void applyLimbPulls();
  void listenToGuidePoints(bool listen);
  void reorientPlanesFromCurrentPose();
  void fadeOutIk();
  void kick();
  bool hasLiveAssociatedEnemy() const;

  // Resets and activations so far: a delayed retry or reset of an earlier
  // one stops.
  unsigned resetCount_ = 0;
  unsigned activationCount_ = 0;
};

}  // namespace vandoly
