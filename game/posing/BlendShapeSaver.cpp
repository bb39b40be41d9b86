/*
 * Records mesh weights into child state objects at authoring time and replays them at run time.
 * The replay has a fixed order: weights first, then the handles that are derived from them, then
 * each point's target. Every step reads what the one before it left behind.
 */
#include "game/posing/BlendShapeSaver.h"

#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/TransformUtils.h"
#include "game/flow/Level.h"
#include "game/posing/BlendShapeGuideLine.h"
#include "game/posing/BlendShapeGuidePoint.h"
#include "game/posing/BlendShapeMap.h"
#include "game/posing/BlendShapeModel.h"
#include "game/posing/BlendShapeSavedState.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<BlendShapeSaver, Generator> registration("BlendShapeSaver", [](auto& t) {
  t.field("model", &BlendShapeSaver::model).operation("generate", &BlendShapeSaver::generate);
});

template <typename T>
std::vector<T*> activeBelow(const engine::Transform& start) {
  std::vector<T*> found;
  TransformUtils::findAll<T>(start, found, BlendShapeSaver::kSearchDepth);
  return found;
}

}  // namespace

void BlendShapeSaver::generate() {
  if (!model) return;
  for (engine::SkinnedMeshRenderer* mesh : activeBelow<engine::SkinnedMeshRenderer>(model->transform())) {
    // Parented to this object because doRestore() looks for the saved states below it.
    engine::SceneObject* state = engine::SceneObject::create("Saved State (" + mesh->object().name() + ")", &transform());
    auto* map = state->addComponent<BlendShapeMap>();
    map->target = &mesh->object();
    // The target is assigned only after the component was added, so the tables have to be built
    // here to describe the mesh's object instead of the new state object.
    map->generateMaps();
    if (map->reverseMap.empty()) {
      engine::destroyImmediate(state);
      continue;
    }
    auto* saved = state->addComponent<BlendShapeSavedState>();
    saved->renderer = mesh;
    // Walks the shapes in index order and appends to both lists together, which keeps names and
    // values paired.
    for (const auto& [index, name] : map->reverseMap) {
      saved->names.push_back(name);
      saved->values.push_back(mesh->getBlendShapeWeight(index));
    }
    // The map was needed only to list the shapes; a restore uses the one on the mesh's object.
    engine::destroyImmediate(map);
  }
}

engine::Routine BlendShapeSaver::doRestore() {
  co_await engine::endOfFrame();
  for (BlendShapeSavedState* state : activeBelow<BlendShapeSavedState>(transform())) state->restore();
  Level* level = TransformUtils::findParent<Level>(&transform(), true);
  // Without a level above, the weights are still restored and only the handles are left alone.
  if (!level) co_return;
  for (BlendShapeGuideLine* line : activeBelow<BlendShapeGuideLine>(level->transform())) {
    line->syncControlPointWithBlendShapeValue();
    // Syncing may put the handle outside the allowed area, so it is brought back within bounds. A
    // point shared by several lines passes here once for each.
    if (BlendShapeGuidePoint* point = line->point.get(); point && point->controlPoint)
      point->controlPoint->setPosition(point->snapToBounds(point->controlPoint->position()));
  }
  // A separate loop, because a point's target sums up several lines and every handle has to be in
  // its final place before it is measured.
  for (BlendShapeGuidePoint* point : activeBelow<BlendShapeGuidePoint>(level->transform()))
    point->computeTargetLocalPosition();
}

}  // namespace vandoly
