/*
 * Answers lookups on contact records, going through Refs that may have emptied since the contact.
 */
#include "engine/physics/Collision.h"

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

const ContactPoint& Collision::getContact(int index) const {
  // Checked against contactCount, not the array size: with 2 contacts, index 2 throws though the
  // array has 4 slots.
  if (index < 0 || index >= contactCount)
    throw std::out_of_range("Collision::getContact: index " + std::to_string(index) + " of " +
                            std::to_string(contactCount) + " contacts");
  return contactPoints[static_cast<size_t>(index)];
}

Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

SceneObject* Collision::object() const { return collider ? &collider->object() : nullptr; }

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
