// Registration of the object model's own component types.
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// A namespace-scope constant, so its constructor runs during static initialisation without an
// explicit call.
const TypeRegistration<Component> componentType("Component");

const TypeRegistration<Behaviour, Component> behaviourType("Behaviour", [](auto& t) {
  // Bound to the setter rather than the field, so a write through this property also gets the
  // liveness refresh in setEnabled.
  t.property("enabled", &Behaviour::enabled, &Behaviour::setEnabled);
});

const TypeRegistration<Transform, Component> transformType("Transform", [](auto& t) {
  t.property("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
      .property("localRotation", &Transform::localRotation, &Transform::setLocalRotation)
      .property("localScale", &Transform::localScale, &Transform::setLocalScale);
});

}  // namespace
}  // namespace engine
