/*
 * Swaps a ball between its looping animation and physics. A contact with the player leads to kick,
 * which stops the ball's timeline and animator, adds a rigid body and pushes it; the player's
 * resume leads to doUnkick, which takes the body away and gives control back to the animator. The
 * kicked flag decides which of the two states holds, and onUpdate derives autoplay from it.
 */
#include "game/timeline/SoccerBallObstacle.h"

#include <algorithm>
#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/SliderStepTimelineUpdater.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

// For inputs within 0 to 1 this is how far a lies after b on a loop: 0.1 against 0.9 gives -0.8 +
// 1 = 0.2.
float SoccerBallObstacle::getDelta(float a, float b) {
  float d = a - b;
  if (d < 0.0f) d += 1.0f;
  if (d > 1.0f) d -= 1.0f;
  return d;
}

void SoccerBallObstacle::onStart() {
  StepObstacle::onStart();
  // An activation before this point is skipped by onActivate, since the level isn't known yet, so
  // the first listening begins here.
  started_ = true;
  listenToResume(true);
}

// The level is known from the start on; a ball switched off and on again
// still goes back to its animation on the next resume.
void SoccerBallObstacle::onActivate() {
  if (started_) listenToResume(true);
}

void SoccerBallObstacle::onDeactivate() { listenToResume(false); }

void SoccerBallObstacle::listenToResume(bool listen) {
  PlayerCharacter* player = level ? level->player.get() : nullptr;
  if (!player) return;
  if (listen)
    player->resumeListeners.add(this, &SoccerBallObstacle::handleResumed);
  else
    player->resumeListeners.remove(this, &SoccerBallObstacle::handleResumed);
}

void SoccerBallObstacle::handleContact(engine::Collider& other, const engine::Collision*) {
  if (!active) return;
  if (PlayerCharacter* player = playerOf(other)) kick(player);
}

void SoccerBallObstacle::kick(PlayerCharacter* byPlayer) {
  // One kick until the next unkick: further contacts would otherwise add a second body and another
  // impulse. A dead player can't kick.
  if (kicked || !byPlayer || byPlayer->dead) return;
  kicked = true;
  StepSequence* sequence = updater ? updater->stepSequence.get() : nullptr;
  engine::Animator* animator = sequence ? sequence->getAnimator() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  CameraMultiTarget* rig = camera ? camera->object().getComponent<CameraMultiTarget>() : nullptr;
  // The camera rig takes the ball in as a further target, so it is framed along with what the rig
  // already follows.
  if (rig && animator) rig->AddTargets({&animator->object()});
  if (updater) updater->autoplay = false;
  // If the player is held at a slider step, that step is forced to end by the kick.
  if (auto* slider = dynamic_cast<SliderStepTimelineUpdater*>(byPlayer->updater.get()))
    slider->forceAdvanceSliderBreakpoint();
  Timeline* own = updater ? updater->timeline() : nullptr;
  const float time = own ? own->time : 0.0f;
  // The two distances run in opposite directions round the loop, and the smaller one is the real
  // miss. With time 0.05 and perfectTime 0.95, late is 0.1 and early 0.9, so the kick was 0.1
  // late.
  const float late = getDelta(time, perfectTime);
  const float early = getDelta(perfectTime, time);
  const float m = std::min(late, early);
  // The animator stops before the body takes over, so that the two don't both move the ball.
  if (animator) animator->setEnabled(false);
  auto* body = object().addComponent<engine::Rigidbody>();
  body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
  // A miss of 0.1 with a tolerance of 0.2 adds half of forceVariation when late and subtracts half
  // when early. The ratio isn't capped, so a miss beyond the tolerance varies the force by more
  // than forceVariation. A tolerance of zero means no variation.
  const float variation = toleranceTime > 0.0f ? m / toleranceTime : 0.0f;
  body->addForce(perfectForce + forceVariation * variation * (late < early ? 1.0f : -1.0f),
                 engine::ForceMode::Impulse);
  std::ostringstream line;
  line << "Kick off by: " << m;
  engine::Log::info(line.str());
  object().setLayer(engine::Physics::nameToLayer("Default"));
}

void SoccerBallObstacle::onUpdate() {
  StepObstacle::onUpdate();
  if (updater) updater->autoplay = !kicked;
}

void SoccerBallObstacle::unkick() { startRoutine(doUnkick()); }

engine::Routine SoccerBallObstacle::doUnkick() {
  co_await engine::endOfFrame();
  // Tested after the wait, so when two resumes fall in one frame the second finds nothing to undo.
  if (!kicked) co_return;
  object().setLayer(engine::Physics::nameToLayer("Obstacle"));
  // Removed at once, so the body is gone before the animator is enabled again below.
  if (auto* body = getComponent<engine::Rigidbody>()) engine::destroyImmediate(body);
  StepSequence* sequence = updater ? updater->stepSequence.get() : nullptr;
  if (engine::Animator* animator = sequence ? sequence->getAnimator() : nullptr) animator->setEnabled(true);
  kicked = false;
  if (updater) updater->autoplay = true;
}

}  // namespace vandoly
