#pragma once
// The sample character with a full-body solver on its animator object,
// solved once so the effectors know their bones.
#include "engine/core/SceneObject.h"
#include "engine/ik/BipedIK.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly::testing {

class IKFigureFixture : public StickFigureScene {
 protected:
  IKFigureFixture() : figure(instantiateFigure()) {
    ik = figure.addComponent<engine::BipedIK>();
    stepFrames(1);
  }

  engine::Transform& bone(engine::BipedEffector type) { return *ik->effector(type)->bone(); }

  engine::SceneObject& figure;
  engine::BipedIK* ik = nullptr;
};

}  // namespace vandoly::testing
