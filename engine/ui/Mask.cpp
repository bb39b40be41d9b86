/*
 * While active, the mask is listed among the parts of its object's RectTransform, where clipping
 * code can find it.
 */
#include "engine/ui/Mask.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Mask::onActivate() { RectTransform::addPart(RectTransform::of(object()).mutableParts().masks, this); }

void Mask::onDeactivate() {
  // Looks the RectTransform up instead of using of(), which would add one just to remove the mask
  // from it.
  if (auto* rect = object().getComponent<RectTransform>()) RectTransform::removePart(rect->mutableParts().masks, this);
}

namespace {
const TypeRegistration<Mask, Behaviour> registration("Mask", [](auto& t) {
  t.field("showMaskGraphic", &Mask::showMaskGraphic);
});
}  // namespace

}  // namespace engine
