/*
 * Registers the component's references and runs the hand-over as a routine in which each of them
 * may be unset.
 */
#include "game/posing/SwitchPuppetToIK.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKUtils.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SwitchPuppetToIK, engine::Behaviour> registration("SwitchPuppetToIK", [](auto& t) {
  t.field("puppet", &SwitchPuppetToIK::puppet)
      .field("puppetBehaviour", &SwitchPuppetToIK::puppetBehaviour)
      .field("ik", &SwitchPuppetToIK::ik);
});

}  // namespace

engine::Routine SwitchPuppetToIK::doSwitch() {
  if (ik) {
    ik->setEnabled(true);
    // Weight 0 keeps the newly enabled IK from pulling the pose before the tween begins.
    ik->setPositionWeight(0.0f);
  }
  if (puppet) {
    puppet->setEnabled(true);
    puppet->setMode(engine::PuppetMode::Kinematic);
  }
  if (puppetBehaviour) puppetBehaviour->setEnabled(false);
  co_await engine::nextFrame();
  // Tested again, since the public reference can change during the frame's wait.
  if (ik) IKUtils::DOPositionWeight(*ik, 1.0f, kFadeInSeconds);
}

}  // namespace vandoly
