#pragma once
// A headless level for the posing tests: a main camera at (0, 0, -10) looking
// along +z at a 1080 × 1920 screen, and a level root carrying a Level (or a
// level type given by the test) and its InputManager. Fingers go through the
// engine's real input path.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/Level.h"
#include "game/posing/InputManager.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

class PosingFixture : public engine::testing::WorldTest {
 protected:
  PosingFixture() {
    engine::Screen::reset();
    // A game manager here would otherwise start from whatever level index the disk holds.
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    engine::SceneObject& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    camera = cameraObject.addComponent<engine::Camera>();
  }

  // The level root, inactive until `open`, so fields and children can be
  // set as content would.
  template <typename L = Level>
  L& makeLevel() {
    levelObject = engine::SceneObject::create("Level");
    levelObject->setActive(false);
    L* level = levelObject->addComponent<L>();
    input = levelObject->addComponent<InputManager>();
    return *level;
  }
  void open() { levelObject->setActive(true); }

  engine::SceneObject& child(const std::string& name, engine::SceneObject* parent = nullptr) {
    return *engine::SceneObject::create(name, &(parent ? parent : levelObject)->transform());
  }

  engine::InputSystem& fingers() { return world.system<engine::InputSystem>(); }
  // The screen pixel of a world point.
  engine::Vec2 pixelOf(const engine::Vec3& world) const {
    const engine::Vec3 s = camera->worldToScreenPoint(world);
    return {s.x, s.y};
  }

  engine::Camera* camera = nullptr;
  engine::SceneObject* levelObject = nullptr;
  InputManager* input = nullptr;
};

}  // namespace vandoly::testing
