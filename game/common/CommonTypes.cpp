// Registration of the shared bases and small components.
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "game/common/Generator.h"
#include "game/common/Indexable.h"
#include "game/common/OrientationTransformer.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/common/TransformProvider.h"
#include "game/common/Vector3List.h"

namespace vandoly {

// Only the sideways offset from this component counts; height and distance along z are ignored.
// With the component at x = 1, positions with x strictly between -1 and 3 are within.
bool IdentitiyOrientationTransformer::isWithinAffinity(const engine::Vec3& position) {
  return std::fabs(position.x - transform().position().x) < 2.0f;
}

namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// These objects do their work in their constructors, during static initialisation. Within one file
// that runs from top to bottom, so TransformProvider and OrientationTransformer come before the
// types derived from them.
const TypeRegistration<Generator, Behaviour> generatorType("Generator", [](auto& t) {
  t.field("clearOnGenerate", &Generator::clearOnGenerate);
});
const TypeRegistration<TransformProvider, Behaviour> transformProviderType("TransformProvider");
const TypeRegistration<SpecificTransformProvider, TransformProvider> specificTransformProviderType(
    "SpecificTransformProvider", [](auto& t) { t.field("target", &SpecificTransformProvider::target); });
const TypeRegistration<OrientationTransformer, Behaviour> orientationTransformerType("OrientationTransformer");
// The type and field names are strings of their own, so renaming the class or a member in C++ does
// not change them.
const TypeRegistration<IdentitiyOrientationTransformer, OrientationTransformer> identityTransformerType(
    "IdentitiyOrientationTransformer", [](auto& t) {
      t.field("forward", &IdentitiyOrientationTransformer::forward)
          .field("right", &IdentitiyOrientationTransformer::right);
    });
// Registered with Behaviour as its base, like the other components here that have no shared base
// in this file.
const TypeRegistration<SceneObjectPlaceholder, Behaviour> placeholderType("SceneObjectPlaceholder", [](auto& t) {
  t.field("target", &SceneObjectPlaceholder::target);
});
const TypeRegistration<Indexable, Behaviour> indexableType("Indexable", [](auto& t) {
  t.field("key", &Indexable::key).field("index", &Indexable::index);
});
const TypeRegistration<Vector3List, Behaviour> vector3ListType("Vector3List", [](auto& t) {
  t.field("vectors", &Vector3List::vectors);
});

}  // namespace
}  // namespace vandoly
