/*
 * Moves a character by hand, one frame at a time, and checks that it turns towards its horizontal
 * movement and that `moving` drops only after a pause.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "game/sidegames/OrientAndAnimateAccordingToMovement.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly::IdleArcade {
namespace {

using OrientTest = engine::testing::WorldTest;

TEST_F(OrientTest, FacesTheMovementAndSettlesAfterAQuarterSecond) {
  auto& orient = dormant<OrientAndAnimateAccordingToMovement>("Character");
  orient.rotationSmoothing = 1.0f;
  activate(orient);
  engine::Transform& t = orient.transform();
  for (int i = 1; i <= 5; ++i) {
    t.setPosition({0.1f * i, 0.5f * i, 0.0f});  // height does not count
    stepFrames(1);
  }
  EXPECT_TRUE(orient.moving);
  EXPECT_VEC3_NEAR(t.rotation() * engine::Vec3(0, 0, 1), engine::Vec3(1, 0, 0));

  // Brackets the quarter second: 0.2 s after the last step it still counts as moving, at 0.4 s it
  // no longer does.
  stepSeconds(0.2f);
  EXPECT_TRUE(orient.moving);
  stepSeconds(0.2f);
  EXPECT_FALSE(orient.moving);

  t.setPosition(t.position() + engine::Vec3(0, 3, 0.005f));  // within the threshold: still
  stepFrames(1);
  EXPECT_FALSE(orient.moving);
}

}  // namespace
}  // namespace vandoly::IdleArcade
