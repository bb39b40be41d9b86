/*
 * Spawns a copy of a scene object on request, first at the parent's world pose and then with its
 * local transform overwritten from this component's own.
 */
#include "game/components/InstantiateTemplate.h"

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {

void InstantiateTemplate::instantiate() {
  if (!templateObject || !parent) return;
  engine::SceneObject* copy =
      engine::instantiate(*templateObject, parent->position(), parent->rotation(), parent.get());
  engine::Transform& placed = copy->transform();
  // The numbers are copied as local values: a carrier at local (1, 0, 0) puts the copy at (1, 0,
  // 0) inside the parent.
  placed.setLocalPosition(transform().localPosition());
  placed.setLocalRotation(transform().localRotation());
  placed.setLocalScale(transform().localScale());
}

namespace {
using R = InstantiateTemplate;
const engine::TypeRegistration<R, engine::Behaviour> registration("InstantiateTemplate", [](auto& t) {
  t.field("template", &R::templateObject).field("parent", &R::parent).operation("instantiate", &R::instantiate);
});
}  // namespace

}  // namespace vandoly
