#pragma once
// A world with the default screen, the tweening library and a main camera at
// the origin looking along +z.
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

class MainCameraTest : public engine::testing::WorldTest {
 protected:
  MainCameraTest() {
    engine::Screen::reset();
    engine::Tweens::init(false, true, engine::TweenLogLevel::ErrorsOnly);
    engine::SceneObject& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    camera = cameraObject.addComponent<engine::Camera>();
  }
  engine::Camera* camera = nullptr;
};

}  // namespace vandoly::testing
