#include "engine/ui/Mask.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace engine {

bool Mask::lets(Vec2 screenPoint, const Camera* camera) const {
  if (!isActiveAndEnabled()) return true;
  const auto* rect = object().getComponent<RectTransform>();
  return !rect || UiSpace::rectangleContainsScreenPoint(*rect, screenPoint, camera);
}

namespace {
const TypeRegistration<Mask, Behaviour> registration("Mask", [](auto& t) {
  t.field("showMaskGraphic", &Mask::showMaskGraphic);
});
}  // namespace

}  // namespace engine
