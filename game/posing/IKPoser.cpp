/*
 * Registers the three references as named fields with the type registry; the component adds no
 * run-time logic here.
 */
#include "game/posing/IKPoser.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKPoser, engine::Behaviour> registration("IKPoser", [](auto& t) {
  t.field("ik", &IKPoser::ik)
      .field("leftHandBone", &IKPoser::leftHandBone)
      .field("hint", &IKPoser::hint);
});

}  // namespace
}  // namespace vandoly
