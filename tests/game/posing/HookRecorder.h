#pragma once
// A configuration that notes the hooks its IK step point calls, in order.
#include <string>
#include <vector>

#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly::testing {

class HookRecorder : public IKStepPointConfiguration {
 public:
  std::vector<std::string> calls;
  void preconfigure(IKStepPoint&) override { calls.push_back("preconfigure"); }
  void configure(IKStepPoint&) override { calls.push_back("configure"); }
  void postconfigure(IKStepPoint&) override { calls.push_back("postconfigure"); }
  void cleanup(IKStepPoint&) override { calls.push_back("cleanup"); }
};

}  // namespace vandoly::testing
