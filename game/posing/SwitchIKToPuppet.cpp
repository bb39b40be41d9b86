#include "game/posing/SwitchIKToPuppet.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SwitchIKToPuppet, engine::Behaviour> registration("SwitchIKToPuppet", [](auto& t) {
  t.field("puppet", &SwitchIKToPuppet::puppet)
      .field("puppetBehaviour", &SwitchIKToPuppet::puppetBehaviour)
      .field("ik", &SwitchIKToPuppet::ik);
});

}  // namespace

engine::Routine SwitchIKToPuppet::doSwitch() {
  if (puppet) {
    puppet->setEnabled(true);
    puppet->setMode(engine::PuppetMode::Active);
  }
  if (puppetBehaviour) puppetBehaviour->setEnabled(true);
  co_await engine::nextFrame();
  if (puppetBehaviour) puppetBehaviour->setState(engine::PuppetBehaviourState::Unpinned);
  co_await engine::nextFrame();
  if (ik) ik->setEnabled(false);
}

}  // namespace vandoly
