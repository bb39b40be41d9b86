/*
 * Replaces the camera rig's targets with either effector bones or guide control points, chosen by
 * assignControlPoints. Activation goes through the doAssign() routine, and assign() then extends
 * the kept targets with one of the two add methods before it hands the list to the rig. Both add
 * methods only append, so when they find nothing the rig still receives the kept targets.
 */
#include "game/feedback/AssignIKEffectorsToCameraMultiTarget.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "game/common/TransformExtensions.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/MainCameraRig.h"
#include "game/flow/Level.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKUtils.h"

namespace vandoly {
namespace {

using Assigner = AssignIKEffectorsToCameraMultiTarget;

const engine::TypeRegistration<Assigner, engine::Behaviour> registration(
    "AssignIKEffectorsToCameraMultiTarget", [](auto& t) {
      t.field("effectors", &Assigner::effectors)
          .field("keepExistingTargets", &Assigner::keepExistingTargets)
          .field("ik", &Assigner::ik)
          .field("assignAtEndOfFrame", &Assigner::assignAtEndOfFrame)
          .field("assignControlPoints", &Assigner::assignControlPoints);
    });

}  // namespace

void AssignIKEffectorsToCameraMultiTarget::onActivate() { startRoutine(doAssign()); }

engine::Routine AssignIKEffectorsToCameraMultiTarget::doAssign() {
  if (assignAtEndOfFrame) co_await engine::endOfFrame();
  assign();
}

void AssignIKEffectorsToCameraMultiTarget::assign() {
  CameraMultiTarget* rig = MainCameraRig::find();
  if (!rig) return;
  std::vector<engine::Ref<engine::SceneObject>> list = MainCameraRig::keptTargets(*rig, keepExistingTargets);
  if (assignControlPoints)
    addControlPoints(list);
  else
    addEffectorBones(list);
  rig->SetTargets(std::move(list));
}

void AssignIKEffectorsToCameraMultiTarget::addEffectorBones(std::vector<engine::Ref<engine::SceneObject>>& list) const {
  engine::BipedIK* solver = ik.get();
  if (!solver) return;
  // No duplicate check is made: an effector listed twice, or a bone that was already a kept
  // target, appears twice in the list.
  for (const engine::BipedEffector effector : effectors)
    if (engine::Transform* bone = IKUtils::getBoneReferenceForEffector(*solver, effector))
      list.emplace_back(&bone->object());
}

void AssignIKEffectorsToCameraMultiTarget::addControlPoints(std::vector<engine::Ref<engine::SceneObject>>& list) const {
  const Level* level = TransformExtensions::findLevelParent(transform());
  if (!level) return;
  std::vector<IKGuidePoint*> guidePoints;
  TransformUtils::findAll<IKGuidePoint>(level->transform(), guidePoints, kGuidePointDepth);
  for (const IKGuidePoint* point : guidePoints) {
    const bool listed = std::find(effectors.begin(), effectors.end(), point->effectorType) != effectors.end();
    // The level may hold guide points of several characters, so the solver must match as well as
    // the effector. With two characters that each have a left-hand point, only the one tied to
    // this solver is added. A point without a control point is passed over.
    if (point->ik.get() == ik.get() && listed && point->controlPoint) list.emplace_back(&point->controlPoint->object());
  }
}

}  // namespace vandoly
