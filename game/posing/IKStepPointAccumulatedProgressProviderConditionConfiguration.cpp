/*
 * Builds a distance gauge and a condition over it when the step's inputs are created, and takes
 * both down at reset. The gauge sits on the object of the step's progress provider and the
 * condition on the step point itself, so they are tracked through two refs kept here. Removal goes
 * by those refs and also opens each build.
 */
#include "game/posing/IKStepPointAccumulatedProgressProviderConditionConfiguration.h"

#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKGuidePoint.h"
#include "game/timeline/AccumulatedMovementProgressProvider.h"
#include "game/timeline/ProgressProviderCondition.h"

namespace vandoly {
namespace {

using Configuration = IKStepPointAccumulatedProgressProviderConditionConfiguration;

const engine::TypeRegistration<Configuration, IKStepPointConfiguration> registration(
    "IKStepPointAccumulatedProgressProviderConditionConfiguration",
    [](auto& t) { t.field("requiredDistance", &Configuration::requiredDistance); });

// Keeps the order of guidePoints and skips empty refs, points inactive in the hierarchy and points
// without a control point, so the result can be empty.
std::vector<engine::Transform*> activeControlPoints(const IKStepPoint& stepPoint) {
  std::vector<engine::Transform*> found;
  for (const engine::Ref<IKGuidePoint>& ref : stepPoint.guidePoints) {
    const IKGuidePoint* point = ref.get();
    if (point && point->object().activeInHierarchy() && point->controlPoint) found.push_back(point->controlPoint.get());
  }
  return found;
}

}  // namespace

void Configuration::postconfigure(IKStepPoint& stepPoint) {
  // An attempt never measures with a provider left over from another.
  removeAdded(stepPoint);
  auto warn = [&](const char* what) {
    engine::Log::warning("IKStepPointAccumulatedProgressProviderConditionConfiguration on \"" +
                         stepPoint.object().name() + "\": " + what + "; autocompletion is not held back");
  };
  ProgressProvider* stepProvider =
      TransformUtils::find<ProgressProvider>(&stepPoint.transform(), IKStepPoint::kSearchDepth, true);
  // Both checks come before anything is added, so giving up here leaves no half-built pair behind.
  if (!stepProvider) return warn("no progress provider under the step point");
  const std::vector<engine::Transform*> controlPoints = activeControlPoints(stepPoint);
  if (controlPoints.empty()) return warn("no active guide point to measure");

  auto* provider = stepProvider->object().addComponent<AccumulatedMovementProgressProvider>();
  provider->requiredDistance = requiredDistance;
  provider->movedTransform = controlPoints.front();
  // Starts at 1 because the front point is already the moved transform: with three control points,
  // 1 and 2 go in here; with one, the loop does not run.
  for (size_t i = 1; i < controlPoints.size(); ++i)
    provider->optionalAdditionalMovedTransforms.emplace_back(controlPoints[i]);
  provider->keepProgressInUpdate = true;

  auto* condition = stepPoint.object().addComponent<ProgressProviderCondition>();
  condition->progressProvider = provider;
  stepPoint.autocompletionCondition = condition;
  addedProvider = provider;
  addedCondition = condition;
}

void Configuration::cleanup(IKStepPoint& stepPoint) { removeAdded(stepPoint); }

void Configuration::removeAdded(IKStepPoint& stepPoint) {
  // Clears the step's condition only while it is still the one added here; a condition set later
  // by something else stays.
  if (addedCondition && stepPoint.autocompletionCondition.get() == addedCondition.get())
    stepPoint.autocompletionCondition = nullptr;
  // The condition goes first because it refers to the provider.
  engine::destroy(addedCondition.get());
  engine::destroy(addedProvider.get());
  addedCondition = nullptr;
  addedProvider = nullptr;
}

}  // namespace vandoly
