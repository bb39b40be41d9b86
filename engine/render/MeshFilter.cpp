#include "engine/render/MeshFilter.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

// The slot is private (its copies must stay the filter's), so its field is
// registered from here.
struct MeshFilterFields {
  static void describe(TypeBuilder<MeshFilter>& t) { t.field("mesh", &MeshFilter::mesh_); }
};

namespace {

const TypeRegistration<MeshFilter, Component> registration("MeshFilter", &MeshFilterFields::describe);

}  // namespace
}  // namespace engine
