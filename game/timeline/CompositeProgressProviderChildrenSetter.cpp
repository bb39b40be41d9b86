/*
 * Hands a prepared provider list to a composite.
 */
#include "game/timeline/CompositeProgressProviderChildrenSetter.h"

#include "engine/core/SceneObject.h"

namespace vandoly {

void CompositeProgressProviderChildrenSetter::onActivate() {
  CompositeProgressProvider* target = optionalCompositeProgressProvider.get();
  if (!target) target = object().getComponent<CompositeProgressProvider>();
  // Passed by value, so this list stays whole for the next activation.
  if (target) target->setProgressProviders(progressProviders);
}

}  // namespace vandoly
