// Clips driving the blend-shape weights of a skinned face mesh.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/animation/AnimationRig.h"

namespace engine::testing {
namespace {

// A three-vertex face below the head, and a controller with one state per shape. Both clips last 1
// s and run straight up from 0, so an expected weight is the clip's time multiplied by its end
// value.
class BlendShapeCurves : public AnimationRig {
 protected:
  BlendShapeCurves() : face(makeObject("Face", &head)) {
    mesh.setVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)});
    // A frame holds one offset per vertex, in vertex order: three vertices, three offsets.
    mesh.addBlendShapeFrame("Smile", 100.0f, {Vec3(0, 0.1f, 0), Vec3(0), Vec3(0)});
    mesh.addBlendShapeFrame("Blink", 100.0f, {Vec3(0), Vec3(0, -0.1f, 0), Vec3(0)});
    renderer = face.addComponent<SkinnedMeshRenderer>();
    renderer->sharedMesh = &mesh;

    smile = &makeClip("SmileClip", 1.0f, false);
    smile->blendShapes.push_back(shapeCurve("Hips/Spine/Head/Face", "Smile", 0.0f, 100.0f));
    blink = &makeClip("BlinkClip", 1.0f, false);
    blink->blendShapes.push_back(shapeCurve("Hips/Spine/Head/Face", "Blink", 0.0f, 80.0f));
    AnimatorController& c = makeController("Face");
    addState(c, "Smile", smile);
    addState(c, "Blink", blink);
    // Comes last because setting the controller ties the curves to the mesh. A curve whose shape
    // is not there at that moment is skipped with a warning.
    animator->setController(&c);
  }

  // Two keys 1 s apart. From 0 to 100, time 0.25 gives 25.
  static BlendShapeCurve shapeCurve(const std::string& path, const std::string& shape, float from, float to) {
    BlendShapeCurve curve;
    curve.path = path;
    curve.shape = shape;
    curve.weight = {{0.0f, from}, {1.0f, to}};
    return curve;
  }

  SceneObject& face;
  Mesh mesh;
  SkinnedMeshRenderer* renderer = nullptr;
  AnimationClip* smile = nullptr;
  AnimationClip* blink = nullptr;
};

TEST_F(BlendShapeCurves, WeightsFollowTheClipByName) {
  animator->play("Smile", 0, 0.25f);
  // play() picks the state and time; this zero-length advance writes the weights to the renderer.
  animator->update(0.0f);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight("Smile"), 25.0f);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight("Blink"), 0.0f);
  animator->play("Smile", 0, 1.0f);
  animator->update(0.0f);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight(renderer->blendShapeIndex("Smile")), 100.0f);
}

TEST_F(BlendShapeCurves, ACrossFadeBlendsTheWeights) {
  animator->play("Smile", 0, 1.0f);  // Smile 100
  // The fade starts a quarter done, with Blink halfway through: 0.5 * 80 = 40, and 40 * 0.25 = 10.
  // Smile keeps three quarters of its 100.
  animator->crossFade("Blink", 1.0f, 0, 0.5f, 0.25f);  // Blink 40
  animator->setSpeed(0.0f);
  animator->update(0.0f);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight("Smile"), 75.0f);  // back toward its rest, 0
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight("Blink"), 10.0f);
}

TEST_F(BlendShapeCurves, AShapeTheClipDoesNotKeyReturnsToItsFirstBoundWeight) {
  animator->play("Blink", 0, 1.0f);
  animator->update(0.0f);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight("Blink"), 80.0f);
  // Blink stands at 80 now. If rebinding took that as the rest weight, the Smile clip, which has
  // no Blink curve, would leave it at 80.
  animator->rebind();  // a posed weight is not taken for the rest
  animator->play("Smile", 0, 0.5f);
  animator->update(0.0f);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight("Blink"), 0.0f);
}

TEST_F(BlendShapeCurves, ACurveNamingNoShapeIsSkippedWithAWarning) {
  // A right path with an unknown shape, then a known shape at a wrong path. Either mismatch drops
  // that curve.
  smile->blendShapes.push_back(shapeCurve("Hips/Spine/Head/Face", "Frown", 0.0f, 100.0f));
  smile->blendShapes.push_back(shapeCurve("Hips/Spine/Head/Mask", "Smile", 0.0f, 100.0f));
  // The curves were added after the controller was set, so the clips must be bound again for them
  // to be looked at.
  animator->rebind();
  EXPECT_TRUE(log.contains("Animation clip \"SmileClip\": no skinned mesh with a blend shape \"Frown\" at "
                           "\"Hips/Spine/Head/Face\" below \"Hero\"; its curve is skipped"));
  EXPECT_TRUE(log.contains("blend shape \"Smile\" at \"Hips/Spine/Head/Mask\""));
  animator->play("Smile", 0, 0.5f);
  animator->update(0.0f);
  // The clip's good curve still plays: half of 100.
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight("Smile"), 50.0f);
}

}  // namespace
}  // namespace engine::testing
