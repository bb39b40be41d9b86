/*
 * Dresses one platform block, working in the block's local space, where its faces lie at -0.5 and
 * 0.5.
 */
#include "game/timeline/SimpleStepPlatformBuilder.h"

#include "engine/core/Instantiate.h"
#include "engine/render/Renderer.h"
#include "game/timeline/StepPlatform.h"

namespace vandoly {

namespace {

void setMaterial(engine::SceneObject& obj, const engine::Ref<engine::Material>& material) {
  if (engine::Renderer* renderer = obj.getComponent<engine::Renderer>()) renderer->setSharedMaterial(material);
}

}  // namespace

void SimpleStepPlatformBuilder::build(StepPlatform& platform) {
  setMaterial(platform.object(), platformMaterial);
  if (!simpleCubeTemplate) return;
  engine::Transform& block = platform.transform();
  const engine::Vec3 s = block.localScale();
  // World lengths are divided by the block's scale because the rails are its children. With
  // sideWidth 0.2 on a block 4 wide, halfWidth is 0.025 and the rails centre on -0.475 and 0.475,
  // their outer faces flush with the block's.
  const float halfWidth = sideWidth * 0.5f / s.x;
  const float y = sideHeight * 0.5f / s.y + 0.5f;
  for (const float x : {halfWidth - 0.5f, 0.5f - halfWidth}) {
    engine::SceneObject* rail = engine::instantiate(*simpleCubeTemplate, block.position(), block.rotation(), &block);
    setMaterial(*rail, sideMaterial);
    rail->transform().setLocalScale({sideWidth / s.x, sideHeight / s.y, 1.0f});
    rail->transform().setLocalPosition({x, y, 0.0f});
  }
}

}  // namespace vandoly
