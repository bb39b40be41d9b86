// Guide lines that move or turn an object: both sides of the line reach the
// object, the positive one included.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "game/posing/TransformGuideLine.h"
#include "game/posing/TransformPositionGuideLine.h"
#include "tests/game/posing/BlendShapeScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Hangs a guide line under the scene's handle, drags the handle and checks where the object ends
// up in world space. The line's object and settings are assigned before openAndSettle, and the
// handle is moved only after it.
class ObjectMovingGuideLineTest : public testing::BlendShapeScene {
 protected:
  template <typename L>
  L& addMovingLine() {
    engine::SceneObject& lineObject = child("Line", &handle->object());
    lineObject.transform().setLocalScale({kLineLength, 0.5f, 0.5f});
    return *lineObject.addComponent<L>();
  }
};

TEST_F(ObjectMovingGuideLineTest, ThePositionLineCarriesTheObjectToBothSides) {
  auto& line = addMovingLine<TransformPositionGuideLine>();
  engine::SceneObject& box = child("Box");
  box.transform().setPosition({0, 3, 0});
  line.movedObject = &box.transform();
  // Keeps the box at y 3 while the handle travels at y 0.
  line.ignoreAxisY = true;
  openAndSettle();
  for (const float x : {0.6f, -0.4f}) {
    moveHandleTo({x, 0, 0});
    EXPECT_VEC3_WITHIN(box.transform().position(), Vec3(x, 3, 0), 1e-3f) << x;
  }
}

TEST_F(ObjectMovingGuideLineTest, TheRotationLineTurnsTowardThePositiveSide) {
  auto& line = addMovingLine<TransformGuideLine>();
  engine::SceneObject& lid = child("Lid");
  engine::SceneObject& open = child("Open");
  open.transform().setLocalRotation(engine::math::angleAxis(90.0f, Vec3(0, 0, 1)));
  line.movedObject = &lid.transform();
  line.positiveLocalTransform = &open.transform();
  line.negativeLocalTransform = &lid.transform();
  openAndSettle();
  // Half the line's length is its positive end, where the lid takes the whole rotation of Open: 90
  // degrees about z turns 1, 0, 0 into 0, 1, 0.
  moveHandleTo({kLineLength * 0.5f, 0, 0});  // the far positive end
  const Vec3 up = lid.transform().rotation() * Vec3(1, 0, 0);
  EXPECT_VEC3_WITHIN(up, Vec3(0, 1, 0), 1e-3f);
}

}  // namespace
}  // namespace vandoly
