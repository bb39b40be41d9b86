/*
 * Reduces the layer mask to one layer index and applies it to the whole hierarchy.
 */
#include "game/components/AssignLayer.h"

#include <bit>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"

namespace vandoly {

int AssignLayer::lowestLayer(const engine::LayerMask& mask) {
  // countr_zero takes unsigned types only; a mask of 12 (binary 1100) gives 2. For 0 it would
  // return 32, hence the separate test.
  const auto bits = static_cast<std::uint32_t>(mask.value);
  return bits == 0 ? -1 : std::countr_zero(bits);
}

void AssignLayer::onActivate() {
  const int assigned = lowestLayer(layer);
  if (assigned < 0) {
    std::string path = object().name();
    // Climbs to the root, putting each parent's name in front.
    for (const engine::SceneObject* o = object().parent(); o; o = o->parent()) path = o->name() + "/" + path;
    engine::Log::error("AssignLayer on " + path + ": the layer mask holds no layer, so no layer was assigned");
    return;
  }
  TransformUtils::setLayerRecursively(transform(), assigned);
}

}  // namespace vandoly
