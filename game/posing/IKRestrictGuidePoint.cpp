/*
 * Registers the component with the type registry during static initialization, tying each field's
 * name to its member; the names are strings, so renaming a member leaves its registered name as it
 * was.
 */
#include "game/posing/IKRestrictGuidePoint.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/TouchPlane.h"
#include "game/posing/IKBoneOrientationCache.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKRestrictGuidePoint, engine::Behaviour> registration("IKRestrictGuidePoint", [](auto& t) {
  t.field("guidePoint", &IKRestrictGuidePoint::guidePoint)
      .field("touchPlane", &IKRestrictGuidePoint::touchPlane)
      .field("restrictedTypes", &IKRestrictGuidePoint::restrictedTypes)
      .field("restrictedCache", &IKRestrictGuidePoint::restrictedCache);
});

}  // namespace
}  // namespace vandoly
