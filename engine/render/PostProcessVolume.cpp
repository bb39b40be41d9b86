/*
 * Registers the volume's editor-set fields and decides whether its profile counts at present.
 */
#include "engine/render/PostProcessVolume.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<PostProcessVolume, Component> registration("PostProcessVolume", [](auto& t) {
  t.field("enabled", &PostProcessVolume::enabled)
      .field("isGlobal", &PostProcessVolume::isGlobal)
      .field("weight", &PostProcessVolume::weight)
      .field("priority", &PostProcessVolume::priority)
      .field("profile", &PostProcessVolume::profile);
});

}  // namespace

// 1.5 is stored as 1 and -0.2 as 0.
void PostProcessVolume::setWeight(float w) { weight = std::clamp(w, 0.0f, 1.0f); }

// `isGlobal` and `priority` play no part here; a weight of exactly 0 counts as off.
bool PostProcessVolume::isApplied() const {
  return enabled && weight > 0.0f && profile && object().activeInHierarchy();
}

}  // namespace engine
