/*
 * Filters the contacts of its object down to those with a player who has not died recently, and
 * passes them on as an event.
 */
#include "game/components/OnPlayerCollision.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/PlayerCharacter.h"

namespace vandoly {

void OnPlayerCollision::onCollisionEnter(const engine::Collision& collision) {
  auto* player = TransformUtils::findParent<PlayerCharacter>(collision.transform(), true);
  if (!player || player->diedRecently()) return;
  // The body is looked up again at each contact.
  listeners.invoke(object().getComponent<engine::Rigidbody>(), collision, player);
}

namespace {
// No fields are described, because listeners are added by code.
const engine::TypeRegistration<OnPlayerCollision, engine::Behaviour> registration("OnPlayerCollision");
}  // namespace

}  // namespace vandoly
