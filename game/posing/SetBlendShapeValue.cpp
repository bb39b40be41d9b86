/*
 * Drives one blend shape weight from a ratio. onCreate resolves the shape name to an index, and
 * setBlendShapeValue, called on activation or from outside, uses that index to write or tween the
 * weight. Until the lookup has succeeded the index stays -1 and no weight is written.
 */
#include "game/posing/SetBlendShapeValue.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/posing/BlendShapeMap.h"

namespace vandoly {
namespace {

using S = SetBlendShapeValue;

const engine::TypeRegistration<S, engine::Behaviour> registration("SetBlendShapeValue", [](auto& t) {
  t.field("skinnedMeshRenderer", &S::skinnedMeshRenderer)
      .field("ratio", &S::ratio)
      .field("blendShapeScale", &S::blendShapeScale)
      .field("name", &S::name)
      .field("duration", &S::duration)
      .operation("setBlendShapeValue", &S::setBlendShapeValue);
});

}  // namespace

void SetBlendShapeValue::onCreate() {
  if (!skinnedMeshRenderer) {
    engine::Log::error("SetBlendShapeValue on \"" + object().name() + "\": skinnedMeshRenderer is not set; it sets nothing");
    return;
  }
  blendShapeMap = skinnedMeshRenderer->object().addComponent<BlendShapeMap>();
  // A failed lookup is caught here so that a wrong name disables this one component instead of
  // letting the exception leave onCreate.
  try {
    blendShapeIndex = blendShapeMap->getBlendShapeIndex(name);
  } catch (const BlendShapeNotFound&) {
    blendShapeIndex = -1;  // the map has said which name is missing
  }
}

void SetBlendShapeValue::setBlendShapeValue(float value) {
  // Kept even when the write is skipped, so the next activation starts from the latest ratio.
  ratio = value;
  engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get();
  if (!mesh || blendShapeIndex < 0) return;
  // A ratio of 0.5 with blendShapeScale 0.8 gives a weight of 40.
  const float weight = value * 100.0f * blendShapeScale;
  const int shape = blendShapeIndex;
  if (duration <= 0.0f) {
    mesh->setBlendShapeWeight(shape, weight);
    return;
  }
  // The callbacks capture the raw mesh pointer, and the tween is made on that mesh.
  engine::Tweens::makeOn<float>(
      *mesh, [mesh, shape] { return mesh->getBlendShapeWeight(shape); },
      [mesh, shape](float w) { mesh->setBlendShapeWeight(shape, w); }, weight, duration);
}

}  // namespace vandoly
