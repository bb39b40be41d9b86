// Blend-shape maps, the saver's recording and run-time restore, saved states
// (sound and broken) and the one-shape setter.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/posing/BlendShapeMap.h"
#include "game/posing/BlendShapeSavedState.h"
#include "game/posing/BlendShapeSaver.h"
#include "game/posing/SetBlendShapeValue.h"
#include "tests/game/posing/BlendShapeScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Adds one helper to the shared face scene: a saved state wired to the face, filled by hand
// instead of by the saver.
class BlendShapeSavedStateTest : public testing::BlendShapeScene {
 protected:
  // The lists are filled after the component is added to an active object, so tests trigger the
  // restore later, by calling restore or by switching the object off and on. The lengths may
  // differ on purpose, because the broken-state cases need that.
  BlendShapeSavedState& state(std::vector<std::string> names, std::vector<float> values) {
    engine::SceneObject& o = child("State");
    auto* saved = o.addComponent<BlendShapeSavedState>();
    saved->renderer = face;
    saved->names = std::move(names);
    saved->values = std::move(values);
    return *saved;
  }
};

// The scene puts a BlendShapeModel on the head and no map on the face, so finding a map there
// shows that opening the level created it.
TEST_F(BlendShapeSavedStateTest, TheModelMapsItsMeshByNameAndIndex) {
  openAndSettle();
  auto* map = face->object().getComponent<BlendShapeMap>();
  ASSERT_NE(map, nullptr) << "added by the model";
  // Indices follow the order in which the scene adds the frames to the mesh: Smile 0, Sad 1, Blink
  // 2.
  EXPECT_EQ(map->getBlendShapeIndex("Blink"), 2);
  EXPECT_EQ(map->getBlendShapeName(1), "Sad");
  EXPECT_EQ(BlendShapeMap::getBlendShapeNames(face->object()).size(), 5u);
  engine::LogCapture log;
  EXPECT_FALSE(map->tryGetBlendShapeIndex("Frown").has_value());
  EXPECT_THROW(map->getBlendShapeIndex("Frown"), BlendShapeNotFound);
  EXPECT_THROW(map->getBlendShapeName(9), BlendShapeNotFound);
  // The optional lookup and the throwing one both report the miss, hence two messages for Frown.
  // The lookup by index reports the number in place of a name.
  EXPECT_EQ(log.count("Unable to find blend shape: Frown for object: Face"), 2);
  EXPECT_TRUE(log.contains("Unable to find blend shape: 9 for object: Face"));
}

TEST_F(BlendShapeSavedStateTest, TheSaverRecordsEveryMeshWithShapesAndNoOther) {
  // This mesh has a vertex but no blend shapes and hangs beside the face under the same head, so
  // the saver meets it and has to skip it. One recorded child in total proves that.
  engine::Mesh plain{"Plain"};
  plain.setVertices({Vec3(0.0f)});
  engine::SceneObject& bodyObject = child("Body", &face->object().transform().parent()->object());
  bodyObject.addComponent<engine::SkinnedMeshRenderer>()->sharedMesh = &plain;
  face->setBlendShapeWeight("Sad", 30.0f);
  auto* saver = child("Saver").addComponent<BlendShapeSaver>();
  saver->model = face->object().transform().parent()->object().getComponent<BlendShapeModel>();
  openAndSettle();
  saver->generate();
  ASSERT_EQ(saver->transform().childCount(), 1u);
  const engine::Transform* recorded = saver->transform().child(0);
  EXPECT_EQ(recorded->object().name(), "Saved State (Face)");
  auto* saved = recorded->object().getComponent<BlendShapeSavedState>();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->names, (std::vector<std::string>{"Smile", "Sad", "Blink", "Wide_Pos", "Wide_Neg"}));
  // Values run parallel to the names, in mesh order, so the 30 set on Sad lands in the second
  // slot. Shapes at rest are recorded as zeros and not left out.
  EXPECT_EQ(saved->values, (std::vector<float>{0, 30, 0, 0, 0}));
  EXPECT_EQ(recorded->object().getComponent<BlendShapeMap>(), nullptr) << "the temporary map is gone";
}

TEST_F(BlendShapeSavedStateTest, TheRunTimeRestoreMovesTheHandleAndMeasuresItsTargetAgain) {
  // The weight has to be set before the level opens, since the handle takes its target from the
  // face as authored. Smile 80 puts that target at 0.8 on the positive side of the line.
  face->setBlendShapeWeight("Smile", 80.0f);  // the authored target
  addLine("Mouth", "Smile", "Sad");
  auto* saver = child("Saver").addComponent<BlendShapeSaver>();
  engine::SceneObject& savedObject = child("Saved State (Face)", &saver->object());
  auto* saved = savedObject.addComponent<BlendShapeSavedState>();
  saved->renderer = face;
  saved->names = {"Sad"};
  saved->values = {50.0f};
  openAndSettle();
  stepFrames(4);
  EXPECT_NEAR(weight("Sad"), 50.0f, 1e-3f);
  // The line is 2 units long, so a full weight lies 1 unit from its middle. Sad is the negative
  // shape, so its weight of 50 puts the handle at -0.5.
  EXPECT_VEC3_NEAR(handle->controlPoint->position(), Vec3(-0.5f, 0.0f, 0.0f));
  // From -0.5 to the target at 0.8 is 1.3 units, and the stored distance is nine tenths of that.
  // Progress is back at one because the distance was taken after the restore moved the handle.
  EXPECT_NEAR(handle->originalLocalDistanceFromTarget, 1.3f * 0.9f, 1e-5f) << "from the restored face to the smile";
  EXPECT_NEAR(handle->getProgress(), 1.0f, 1e-5f);
}

TEST_F(BlendShapeSavedStateTest, ARestoreOnEnableSnapsTheMeshBackAtEachActivation) {
  openAndSettle();
  BlendShapeSavedState& saved = state({"Smile", "Blink"}, {70.0f, 20.0f});
  saved.restoreOnEnable = true;
  // The flag was set on an object that was already active, so it takes effect at the next
  // activation. The smile is cleared in between to make the restore visible.
  saved.object().setActive(false);
  face->setBlendShapeWeight("Smile", 0.0f);
  saved.object().setActive(true);
  EXPECT_NEAR(weight("Smile"), 70.0f, 1e-6f);
  EXPECT_NEAR(weight("Blink"), 20.0f, 1e-6f);
  // With a duration, the same call starts a tween, so the weight read straight afterwards is still
  // the old 10. Stepping 0.6 seconds outlasts the half second of the tween.
  saved.duration = 0.5f;
  face->setBlendShapeWeight("Smile", 10.0f);
  saved.restore();
  EXPECT_NEAR(weight("Smile"), 10.0f, 1e-6f) << "tweened, not set";
  stepSeconds(0.6f);
  EXPECT_NEAR(weight("Smile"), 70.0f, 1e-3f);
}

TEST_F(BlendShapeSavedStateTest, ABrokenStateRestoresThePairsItCanAndLogsOnce) {
  openAndSettle();
  // The last two fields are the weights expected after the restore. Sad is expected to stay at
  // zero in all three cases: it is either not named or, in the first case, has no value to go with
  // it.
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::vector<float> values;
    float smile, blink;
  };
  const Case cases[] = {
      {"more names than values", {"Smile", "Blink", "Sad"}, {40.0f, 30.0f}, 40.0f, 30.0f},
      {"more values than names", {"Smile"}, {40.0f, 30.0f, 20.0f}, 40.0f, 0.0f},
      {"an unknown name", {"Frown", "Blink"}, {40.0f, 30.0f}, 0.0f, 30.0f},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left behind. Otherwise the Blink of 30 from the first case
    // would still be there in the second, which expects zero.
    face->setBlendShapeWeights({});
    BlendShapeSavedState& saved = state(c.names, c.values);
    // Opened after the state is built and anew for each case, so the count covers the messages of
    // this one restore.
    engine::LogCapture log;
    saved.restore();
    EXPECT_NEAR(weight("Smile"), c.smile, 1e-6f) << c.what;
    EXPECT_NEAR(weight("Blink"), c.blink, 1e-6f) << c.what;
    EXPECT_NEAR(weight("Sad"), 0.0f, 1e-6f) << c.what;
    EXPECT_EQ(log.count("BlendShapeSavedState"), 1) << c.what;
  }
  // The map is removed at once and not at the end of a frame, because the restore two statements
  // later must already find it missing.
  engine::destroyImmediate(face->object().getComponent<BlendShapeMap>());
  engine::LogCapture log;
  state({"Smile"}, {40.0f}).restore();
  EXPECT_EQ(log.count("has no BlendShapeMap"), 1);
}

TEST_F(BlendShapeSavedStateTest, TheSetterWritesItsNamedShapeAndNothingWhenItCannot) {
  openAndSettle();
  struct Case {
    const char* name;
    bool mesh;
    float written;
    const char* logged;
  };
  const Case cases[] = {
      {"Blink", true, 50.0f, ""},
      {"Frown", true, 0.0f, "Unable to find blend shape: Frown for object: Face"},
      {"Blink", false, 0.0f, "skinnedMeshRenderer is not set"},
  };
  for (const Case& c : cases) {
    face->setBlendShapeWeights({});
    engine::LogCapture log;
    engine::SceneObject& o = child(std::string("Set ") + c.name);
    // The object stays inactive while the fields are filled in, so the setter has its mesh, name
    // and ratio when activation makes it write.
    o.setActive(false);
    auto* set = o.addComponent<SetBlendShapeValue>();
    if (c.mesh) set->skinnedMeshRenderer = face;
    set->name = c.name;
    // The ratio is a fraction of the full weight of 100, so 0.5 writes 50.
    set->ratio = 0.5f;
    o.setActive(true);
    EXPECT_NEAR(weight("Blink"), c.written, 1e-6f) << c.name;
    // A case without an expected message demands a silent log, which is stricter than checking
    // that one particular message is absent.
    if (*c.logged) EXPECT_EQ(log.count(c.logged), 1) << c.name;
    else EXPECT_TRUE(log.texts().empty()) << c.name;
  }
}

}  // namespace
}  // namespace vandoly
