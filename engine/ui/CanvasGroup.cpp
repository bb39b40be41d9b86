/*
 * Combines the settings of nested groups on demand by walking from an object to the root of its
 * hierarchy. Activation only lists the group among its RectTransform's parts, and effectOn does
 * not read that list.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Begins at the object itself. Alphas 0.5 and 0.8 on the way up give 0.4.
CanvasGroup::Effect CanvasGroup::effectOn(const SceneObject& object) {
  Effect effect;
  for (const SceneObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (auto& c : o->components()) {
      auto* group = dynamic_cast<CanvasGroup*>(c.get());
      // A disabled group is skipped entirely, so its ignoreParentGroups does not stop the walk
      // either.
      if (!group || !group->isActiveAndEnabled()) continue;
      effect.alpha *= group->alpha;
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      // Only noted here, so that other groups on the same object still count before the walk ends.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return effect;
}

void CanvasGroup::onActivate() { RectTransform::addPart(RectTransform::of(object()).mutableParts().groups, this); }

void CanvasGroup::onDeactivate() {
  if (auto* rect = object().getComponent<RectTransform>()) RectTransform::removePart(rect->mutableParts().groups, this);
}

namespace {
const TypeRegistration<CanvasGroup, Behaviour> registration("CanvasGroup", [](auto& t) {
  t.field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
});
}  // namespace

}  // namespace engine
