/*
 * Turns console logging off while a test fixture lives and creates its objects, a null parent
 * giving a root.
 */
#include "tests/support/WorldTest.h"

namespace engine::testing {

WorldTest::WorldTest() : scene(world.createScene("Test")) { Log::setConsoleOutput(false); }

WorldTest::~WorldTest() { Log::setConsoleOutput(true); }

SceneObject& WorldTest::makeObject(const std::string& name, SceneObject* parent) {
  return *SceneObject::create(name, parent ? &parent->transform() : nullptr);
}

}  // namespace engine::testing
