/*
 * Builds one object that holds both the camera and the rig under test, and makes targets and
 * presets on demand. These are handed out as references, so a test can set them up further before
 * it passes them to the rig.
 */
#pragma once
// A main camera carrying the rig, and targets to frame.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/feedback/CameraMultiTargetDefinition.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

class CameraRigTest : public engine::testing::WorldTest {
 protected:
  CameraRigTest() {
    cameraObject = &makeObject("Main Camera");
    cameraObject->setTag("MainCamera");
    camera = cameraObject->addComponent<engine::Camera>();
    // The camera has to be there first, because the rig looks for it on creation: on its own
    // object, and failing that for the main camera.
    rig = cameraObject->addComponent<CameraMultiTarget>();
  }

  engine::SceneObject& target(const char* name, const engine::Vec3& position) {
    engine::SceneObject& o = makeObject(name);
    o.transform().setPosition(position);
    return o;
  }

  CameraMultiTargetDefinition& preset(const char* name, std::vector<engine::Ref<engine::SceneObject>> objects = {}) {
    auto* d = makeObject(name).addComponent<CameraMultiTargetDefinition>();
    d->cameraSceneObjects = std::move(objects);
    return *d;
  }

  // A smoothing so short that one tick all but reaches the framing.
  void snapOnEveryTick() { rig->MoveSmoothTime = 1e-5f; }

  engine::Vec3 cameraPosition() const { return cameraObject->transform().position(); }
  engine::Quat cameraRotation() const { return cameraObject->transform().rotation(); }

  engine::SceneObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  CameraMultiTarget* rig = nullptr;
};

}  // namespace vandoly::testing
