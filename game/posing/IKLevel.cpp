#include "game/posing/IKLevel.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKLevel, Level> registration("IKLevel", [](auto& t) {
  t.field("cancelOverlappingGuide", &IKLevel::cancelOverlappingGuide)
      .field("transitioningToFinish", &IKLevel::transitioningToFinish);
});

}  // namespace
}  // namespace vandoly
