#include "game/feedback/CameraMultiTarget.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CameraMultiTarget, engine::Behaviour> registration("CameraMultiTarget", [](auto& t) {
  t.field("_targets", &CameraMultiTarget::_targets);
});

}  // namespace
}  // namespace vandoly
