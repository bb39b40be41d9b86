/*
 * Searches the model's hierarchy on creation and adds a name map to the object of each mesh found
 * that lacks one.
 */
#include "game/posing/BlendShapeModel.h"

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/TransformUtils.h"
#include "game/posing/BlendShapeMap.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<BlendShapeModel, engine::Behaviour> registration("BlendShapeModel");

}  // namespace

void BlendShapeModel::onCreate() {
  std::vector<engine::SkinnedMeshRenderer*> meshes;
  TransformUtils::findAll<engine::SkinnedMeshRenderer>(transform(), meshes, kMeshSearchDepth);
  // The check leaves a map that was placed beforehand untouched, along with the target set on it.
  for (engine::SkinnedMeshRenderer* mesh : meshes)
    if (!mesh->object().getComponent<BlendShapeMap>()) mesh->object().addComponent<BlendShapeMap>();
}

}  // namespace vandoly
