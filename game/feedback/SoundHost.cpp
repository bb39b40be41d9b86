/*
 * Finds or creates the scene object that carries a component's sound.
 */
#include "game/feedback/SoundHost.h"

#include "game/common/TransformUtils.h"
#include "game/flow/Level.h"

namespace vandoly::SoundHost {

engine::SceneObject& underLevel(const engine::Component& owner) {
  engine::SceneObject& own = owner.object();
  Level* level = TransformUtils::findParent<Level>(&own.transform(), true);
  if (!level) return own;
  // Every call makes another object: two calls for an owner named "Saw" leave two called "Saw
  // Sound".
  return *engine::SceneObject::create(own.name() + " Sound", &level->transform());
}

}  // namespace vandoly::SoundHost
