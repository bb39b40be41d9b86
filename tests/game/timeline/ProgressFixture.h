#pragma once
// Providers whose values a test sets, on objects of a headless world.
#include <initializer_list>
#include <string>
#include <vector>

#include "game/timeline/CustomValueProgressProvider.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

class ProgressFixture : public engine::testing::WorldTest {
 protected:
  // A provider reading `value` (the remaining fraction) on `host`.
  CustomValueProgressProvider& fixedProvider(engine::SceneObject& host, float value) {
    auto& p = *host.addComponent<CustomValueProgressProvider>();
    p.progress = value;
    return p;
  }
  // One child of `parent` per value, each with a provider reading it.
  std::vector<CustomValueProgressProvider*> childProviders(engine::SceneObject& parent,
                                                           std::initializer_list<float> values) {
    std::vector<CustomValueProgressProvider*> made;
    for (float v : values) made.push_back(&fixedProvider(makeObject("Member", &parent), v));
    return made;
  }
};

}  // namespace vandoly::testing
