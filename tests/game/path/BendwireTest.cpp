// The path holder: lazy default path, the vertex path cache and its
// notifications.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/math/Vector.h"
#include "game/path/Bendwire.h"
#include "tests/game/path/PathTestSupport.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;
using testing::EventCounter;

// The holder stands at z = 10, so a position local to the path and the same position sampled
// through the vertex path differ: anchor 0 is (-2, 0, 0), its sample (-2, 0, 10).
class BendwireTest : public engine::testing::WorldTest {
 protected:
  BendwireTest() : holder(*makeObject("path").addComponent<Bendwire>()), updates(holder.pathUpdated) {
    holder.transform().setPosition(Vec3(0, 0, 10));
  }

  // Members are initialised in declaration order, so holder has to stay above updates: the counter
  // binds to holder.pathUpdated while it is being constructed.
  Bendwire& holder;
  EventCounter updates;
};

TEST_F(BendwireTest, FirstUseCreatesTheDefault3DPath) {
  const VertexPath& path = holder.path();
  const BezierPath& bezier = holder.bezierPath();
  EXPECT_EQ(bezier.space, PathSpace::xyz);
  EXPECT_FALSE(bezier.isClosed);
  EXPECT_VEC3_NEAR(bezier.GetAnchorPoint(0), Vec3(-2, 0, 0));
  EXPECT_VEC3_NEAR(bezier.GetAnchorPoint(1), Vec3(2, 0, 0));
  // Sampled in the holder's placement.
  EXPECT_VEC3_NEAR(path.GetPointAtTime(0.0f), Vec3(-2, 0, 10));
  EXPECT_VEC3_NEAR(path.GetPointAtTime(1.0f, EndOfPathInstruction::Stop), Vec3(2, 0, 10));
  EXPECT_TRUE(holder.isVertexPathUpToDate());
  // Creating the default is the single event. Building the vertex path from it and asking for
  // bezierPath() afterwards add none.
  EXPECT_EQ(updates.count, 1);  // the new path
}

TEST_F(BendwireTest, FlatDefaultWhenInitialisedIn2D) {
  // Called before the first use, since that is when the default path gets made; the argument picks
  // xy over xyz.
  holder.InitializeEditorData(true);
  EXPECT_EQ(holder.bezierPath().space, PathSpace::xy);
}

TEST_F(BendwireTest, CachedUntilAnEdit) {
  const VertexPath* first = &holder.path();
  // Addresses are compared, not contents: the same object must come back while the cache holds.
  EXPECT_EQ(&holder.path(), first);
  // An unchanged value is not an edit.
  holder.bezierPath().SetAnchorRotation(1, Vec3(0.0f));
  EXPECT_EQ(&holder.path(), first);
  const int before = updates.count;

  holder.bezierPath().SetAnchorRotation(1, Vec3(0, 90, 0));
  // The event comes with the edit itself, while the rebuild waits for the next path() call. In
  // between, the holder reports a stale cache.
  EXPECT_EQ(updates.count, before + 1);
  EXPECT_FALSE(holder.isVertexPathUpToDate());
  EXPECT_NE(&holder.path(), first);
  EXPECT_TRUE(holder.isVertexPathUpToDate());
}

TEST_F(BendwireTest, OneUpdatePerNotifyingEdit) {
  // The second call must not subscribe to the path again. With two subscriptions the four edits
  // below would count 8 updates instead of 4.
  holder.InitializeEditorData(false);
  holder.InitializeEditorData(false);
  const int before = updates.count;
  BezierPath& bezier = holder.bezierPath();
  bezier.AddSegmentToEnd(Vec3(6, 0, 0));
  bezier.MovePoint(3, Vec3(2, 1, 0));
  bezier.setIsClosed(true);
  bezier.setSpace(PathSpace::xz);
  bezier.SetAnchorTimeWeight(0, 2.0f);  // not a notifying change
  EXPECT_EQ(updates.count, before + 4);
}

TEST_F(BendwireTest, DirectSettingsWriteAppliesAtTheNextRebuild) {
  const VertexPath* fine = &holder.path();
  // Kept as a number, because the rebuild further down replaces the vertex path behind the
  // pointer.
  const int fineVertices = fine->NumPoints();
  // A plain field write raises no event, so the finer cached path stays in use.
  holder.EditorData().vertexPathMaxAngleError = 10.0f;
  EXPECT_EQ(&holder.path(), fine);
  EXPECT_EQ(holder.path().NumPoints(), fineVertices);

  // The angle serves only as a notifying edit that drops the cache. The lower vertex count comes
  // from the 10 degree error written earlier.
  holder.bezierPath().setGlobalNormalsAngle(5.0f);
  EXPECT_LT(holder.path().NumPoints(), fineVertices);
}

TEST_F(BendwireTest, SettingsChangedThroughTheDataRebuilds) {
  const VertexPath* first = &holder.path();
  const int before = updates.count;
  holder.EditorData().vertexPathMaxAngleError = 10.0f;
  // This call is what turns the field write into an update and a rebuild; compare the direct write
  // in the test above.
  holder.EditorData().VertexPathSettingsChanged();
  EXPECT_EQ(updates.count, before + 1);
  EXPECT_NE(&holder.path(), first);
}

TEST_F(BendwireTest, MovingTheHolderKeepsTheCache) {
  const VertexPath* first = &holder.path();
  const int before = updates.count;
  holder.transform().setPosition(Vec3(0, 3, 0));
  holder.EditorData().PathTransformed();
  EXPECT_EQ(updates.count, before + 1);
  // The cached object survives the move yet samples at the new place, so the placement is applied
  // when a point is asked for, not stored in the vertices.
  EXPECT_EQ(&holder.path(), first);
  EXPECT_VEC3_NEAR(holder.path().GetPointAtTime(0.0f), Vec3(-2, 3, 0));
}

TEST_F(BendwireTest, AssigningAPath) {
  // Creates the default path first, so that its events fall before both counters are read.
  holder.path();
  EventCounter created(holder.EditorData().bezierCreated);
  const int before = updates.count;
  // One assignment raises both events once and leaves the rebuild to the next path() call.
  holder.setBezierPath(testing::straightPath({{0, 0, 0}, {0, 0, 5}}));
  EXPECT_EQ(created.count, 1);
  EXPECT_EQ(updates.count, before + 1);
  EXPECT_FALSE(holder.isVertexPathUpToDate());
  EXPECT_NEAR(holder.path().length(), 5.0f, 1e-4f);
  // The new path is listened to.
  holder.bezierPath().MovePoint(3, Vec3(0, 0, 8));
  EXPECT_EQ(updates.count, before + 2);
  EXPECT_NEAR(holder.path().length(), 8.0f, 1e-4f);

  // The argument is the centre of the new default path, whose first anchor lies 2 before it on x:
  // 1 - 2 = -1.
  holder.EditorData().ResetBezierPath(Vec3(1, 0, 0));
  EXPECT_EQ(created.count, 2);
  EXPECT_VEC3_NEAR(holder.bezierPath().GetAnchorPoint(0), Vec3(-1, 0, 0));
}

// Content never references other objects from a path.
class NoReferences : public engine::ReadContext {
 public:
  // Throwing makes the first read below fail the test if it ever asks for an object.
  engine::Object* resolve(const std::string& reference) override {
    throw engine::FieldError("unexpected reference " + reference);
  }
};

TEST_F(BendwireTest, ReadFromContent) {
  const engine::Json content = engine::Json::parse(R"({
    "_bezierPath": {
      "points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]],
      "anchorTimeWeights": [0, 1],
      "perAnchorRotation": [[0, 0, 0], [0, 90, 0]],
      "perAnchorNormalsAngle": [0, 0],
      "space": "xz",
      "controlMode": "Free",
      "useAnchorRotations": true
    },
    "vertexPathMaxAngleError": 1.5
  })");
  NoReferences context;
  // Reads straight into the member, before EditorData() or path() has been called on this holder.
  engine::FieldCodec<BendwireData>::read(content, holder.editorData, context);
  EXPECT_FLOAT_EQ(holder.EditorData().vertexPathMaxAngleError, 1.5f);
  const VertexPath& path = holder.path();
  EXPECT_EQ(path.space(), PathSpace::xz);
  EXPECT_NEAR(path.length(), 3.0f, 1e-4f);
  EXPECT_EQ(updates.count, 0);  // the authored path is kept, not replaced

  // Only the space name differs from the content that was just read without an error, so the
  // exception must come from that name.
  engine::Json bad = content;
  bad["_bezierPath"]["space"] = "diagonal";
  EXPECT_THROW(engine::FieldCodec<BendwireData>::read(bad, holder.editorData, context), engine::FieldError);
}

}  // namespace
}  // namespace vandoly
