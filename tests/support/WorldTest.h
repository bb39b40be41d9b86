#pragma once
// The fixture most tests start from: a fresh headless World with one scene, the
// log captured (and kept off the console), and helpers to build objects and
// step frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/World.h"

namespace engine::testing {

class WorldTest : public ::testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;

  // A new active root object in the test scene, or a child of `parent`.
  SceneObject& makeObject(const std::string& name, SceneObject* parent = nullptr);
  // A component on a new inactive root object, to set up before activate().
  template <typename T>
  T& dormant(const std::string& name) {
    SceneObject& object = makeObject(name);
    object.setActive(false);
    return *object.addComponent<T>();
  }
  static void activate(Component& component) { component.object().setActive(true); }

  void stepFrames(int frames) { world.stepFrames(frames); }
  void stepSeconds(float seconds) { world.stepSeconds(seconds); }

  LogCapture log;
  World world;
  Scene& scene;
};

}  // namespace engine::testing
