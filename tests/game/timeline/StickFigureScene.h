#pragma once
// A world on the project's content folder, with the sample character's
// template and clips at hand.
#include <filesystem>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

class StickFigureScene : public engine::testing::WorldTest {
 protected:
  StickFigureScene() : previousRoot_(engine::ContentFiles::root()) {
    engine::ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "content");
  }
  ~StickFigureScene() override { engine::ContentFiles::setRoot(previousRoot_); }

  engine::SceneObject& loadTemplate(const std::string& path) {
    return *dynamic_cast<engine::SceneObject*>(world.system<engine::ContentLibrary>().load(path));
  }
  // A copy of the sample character, under `parent` or at the scene root.
  engine::SceneObject& instantiateFigure(engine::SceneObject* parent = nullptr) {
    engine::SceneObject& figure = loadTemplate("Characters/StickFigure/StickFigure");
    return *(parent ? engine::instantiate(figure, &parent->transform(), false) : engine::instantiate(figure));
  }
  // The main camera the samples frame the character with: behind and above it.
  engine::Camera* addMainCamera() {
    engine::SceneObject& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 3, -8});
    cameraObject.transform().setRotation(engine::math::fromEuler(15, 0, 0));
    return cameraObject.addComponent<engine::Camera>();
  }
  const engine::AnimationClip& clip(const std::string& name) {
    return *dynamic_cast<engine::AnimationClip*>(
        world.system<engine::ContentLibrary>().load("Characters/StickFigure/Clips/" + name));
  }

 private:
  std::filesystem::path previousRoot_;
};

}  // namespace vandoly::testing
