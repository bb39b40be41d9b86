// The step animation record posing the sample character: frozen clip times,
// the cross-fade from the previous clip, the fade source it captures, and
// the path; and the record a still pose clip makes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/KeySampler.h"
#include "engine/math/Rotation.h"
#include "game/path/Bendwire.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/PoseMetaData.h"
#include "game/timeline/Step.h"
#include "tests/game/timeline/SequenceBuilder.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Animator;
using engine::Quat;
using engine::Vec3;

// Poses the character through one record without playing a sequence. The record sits on a child of
// its step object, and lasts 2 s while the Walk clip lasts 1 s, so a mix-up of step time and clip
// time would show.
class RecordPosing : public testing::StickFigureScene {
 protected:
  // animator is initialised from character, so character has to stay declared before it.
  RecordPosing() : character(instantiateFigure()), animator(*character.getComponent<Animator>()) {
    engine::SceneObject& step = makeObject("WalkStep");
    record = makeObject("WalkMetaData", &step).addComponent<AnimationMetaData>();
    record->animationName = "Walk";
    record->duration = 2.0f;
    stepFrames(1);
  }

  // The time is a share of the step, where 0.5 is its middle, not a number of seconds. Updating
  // the animator by zero applies the pose to the bones without moving any clip on.
  void pose(float time) {
    record->setDebugTime(animator, time, false);
    animator.update(0.0f);
  }
  Quat bone(const char* path) const { return character.transform().find(path)->localRotation(); }
  // Reads the rotation straight from the clip's keys, past the animator, so that a test has an
  // independent value to compare with. A bone without a curve in the clip gives identity.
  Quat clipBone(const char* clipName, const char* path, float seconds) {
    for (const engine::BoneCurve& curve : clip(clipName).curves)
      if (curve.path == path) return engine::sampleKeys(curve.rotation, seconds);
    return engine::identityRotation();
  }

  engine::SceneObject& character;
  Animator& animator;
  AnimationMetaData* record = nullptr;
};

constexpr const char* kLeg = "Hips/LeftUpperLeg";

TEST_F(RecordPosing, PosingTheSameTimeAgainDoesNothingButAnOffsetAlwaysPosesAgain) {
  record->shouldFadeFromPrevious = false;
  pose(0.5f);
  EXPECT_TRUE(animator.currentStateInfo().isName("Walk"));
  // Without a path ease or fade, the middle of the step is the middle of the clip. The animator's
  // speed is 0, so the pose stays frozen between calls.
  EXPECT_FLOAT_EQ(animator.currentStateInfo().normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(animator.speed(), 0.0f);

  // Changes the animator behind the record's back. Idle surviving the next call proves that posing
  // an unchanged time is skipped.
  animator.play("Idle", 0, 0.0f);
  pose(0.5f);
  EXPECT_TRUE(animator.currentStateInfo().isName("Idle"));

  // The offset is added to the step time, 0.5 + 0.25 = 0.75, and the pose is applied inside this
  // call with no need for a new time.
  record->setAnimationTimeOffset(animator, 0.25f);
  EXPECT_TRUE(animator.currentStateInfo().isName("Walk"));
  EXPECT_FLOAT_EQ(animator.currentStateInfo().normalizedTime, 0.75f);
}

TEST_F(RecordPosing, TheFirstFadeDurationOfTheVisibleStepBlendsFromTheSourceClip) {
  // With the source hashes filled in beforehand, the fade blends from Idle and not from whatever
  // the animator is playing.
  record->fadeFromData.fromHash = Animator::stringToHash("Idle");
  record->fadeFromData.toHash = Animator::stringToHash("Walk");
  // The fade covers 0.25 s of a 2 s step, a share of 0.125. The blend is the time since the front
  // cut divided by that: 0.1 / 0.125 = 0.8, and with a cut at 0.25 a time of 0.3 gives 0.05 /
  // 0.125 = 0.4. At exactly 0.125 the fade is over.
  struct Case {
    float cutFront;
    float time;
    bool fading;
    float blend;  // share of the step's clip in the pose
  };
  // A 2 s step fades over 0.25 s: step times below 0.125; before the front
  // cut the pose is all source.
  const Case cases[] = {{0, 0.0625f, true, 0.5f}, {0, 0.1f, true, 0.8f},     {0, 0.125f, false, 1.0f},
                        {0, 0.5f, false, 1.0f},   {0.25f, 0.1f, true, 0.0f}, {0.25f, 0.3f, true, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("cut " + std::to_string(c.cutFront) + " at " + std::to_string(c.time));
    record->cutFrontTime = c.cutFront;
    pose(c.time);
    EXPECT_EQ(animator.isInTransition(), c.fading);
    EXPECT_EQ(record->didFadeLastTick, c.fading);
    // Walk is a 1 s clip: the step time is its time in seconds.
    const Quat expected = engine::math::slerp(clipBone("Idle", kLeg, 0.0f), clipBone("Walk", kLeg, c.time), c.blend);
    // The source side is Idle's first frame in every case: it stays frozen while the step's clip
    // moves on.
    EXPECT_TRUE(engine::testing::sameRotation(bone(kLeg), expected, 0.01f));
  }
}

TEST_F(RecordPosing, WithoutASourceTheFirstFadedPoseTakesTheAnimatorsClipAndPlacement) {
  animator.play("Kick", 0, 0.3f);
  // Makes Kick the animator's current state, which the record reads when its fade begins.
  animator.update(0.0f);
  character.transform().setPosition({1, 0, 2});
  character.transform().setRotation(engine::math::fromEuler(0, 30, 0));

  // 0.05 lies inside the fade, and no source has been set, so this pose captures one: the clip,
  // its time and the place where the character stands.
  pose(0.05f);
  const FadeFromData& source = record->fadeFromData;
  EXPECT_EQ(source.fadeFromAnimation, "Kick");
  EXPECT_FLOAT_EQ(source.fromNormalizedTime, 0.3f);
  EXPECT_FLOAT_EQ(source.fromAnimationDuration, 1.0f);
  // Captured hashes are made from the state's full name, including its layer.
  EXPECT_EQ(source.fromHash, Animator::stringToHash("Base Layer.Kick"));
  EXPECT_EQ(source.toHash, Animator::stringToHash("Base Layer.Walk"));
  EXPECT_VEC3_NEAR(source.positionWhenStartedFading, Vec3(1, 0, 2));
  EXPECT_FALSE(record->fadingBackwards);
  // Without a path the character stays where it stood.
  EXPECT_VEC3_NEAR(character.transform().position(), Vec3(1, 0, 2));
  EXPECT_SAME_ROTATION(character.transform().rotation(), engine::math::fromEuler(0, 30, 0));

  // 0.5 lies outside the fade, and the return to 0.1 enters it from its far end. By then the
  // animator plays Walk, yet the source has to remain Kick, or the step would fade from itself.
  pose(0.5f);
  pose(0.1f);  // a new fade, entered going back
  EXPECT_TRUE(record->fadingBackwards);
  EXPECT_EQ(record->fadeFromData.fadeFromAnimation, "Kick");
}

TEST_F(RecordPosing, PathEaseShapesThePlacementQueriesButNotThePose) {
  // The path hangs under the same step object as the record, which finds it there; it is not
  // assigned anywhere.
  auto* path = makeObject("Path", &record->transform().parent()->object()).addComponent<Bendwire>();
  path->setBezierPath(BezierPath(std::vector<Vec3>{{0, 0, 0}, {0, 0, 2}}));
  record->shouldFadeFromPrevious = false;
  record->useTimeWeight = false;
  record->pathEase = engine::Ease::InQuad;
  // InQuad turns 0.5 into 0.25, and a quarter of the 2 unit path is 0.5.
  EXPECT_VEC3_NEAR(record->getPositionForTime(0.5f), Vec3(0, 0, 0.5f));
  pose(0.5f);
  // The pose itself leaves the ease out, so half of the step is half of the path, z = 1.
  EXPECT_VEC3_NEAR(character.transform().position(), Vec3(0, 0, 1));
  // Posing also hands the record's angle threshold to the path's own settings.
  EXPECT_FLOAT_EQ(path->EditorData().vertexPathMaxAngleError, record->angleSpacingThreshold);
}

class StillPose : public testing::SequenceBuilder {
 protected:
  // A single key at time 0 gives the clip a length of zero, so the step's duration has to come
  // from somewhere else.
  StillPose() { still_->curves.push_back({"Hips", {}, {{0.0f, engine::identityRotation()}}, {}}); }

  // The pose goes on a child of the step's object. Its fadeDuration of 0.2 is there to differ from
  // the result, as the record of a still clip fades for its whole duration.
  Step& addPoseStep(const char* name, engine::AnimationClip* clip, float overrideDuration) {
    engine::SceneObject& holder = makeObject(name, &root);
    auto* pose = makeObject("Pose", &holder).addComponent<PoseMetaData>();
    pose->clip = clip;
    pose->fadeDuration = 0.2f;
    Step* step = holder.addComponent<Step>();
    step->overrideDuration = overrideDuration;
    return *step;
  }

  // The caller's unique_ptr keeps the clip; the returned pointer is for use only. Curves must be
  // in place before this call, since it prepares the clip.
  engine::AnimationClip* makeClip(std::unique_ptr<engine::AnimationClip>& owned, const char* name) {
    owned->name = name;
    owned->prepare();
    return owned.get();
  }

  std::unique_ptr<engine::AnimationClip> still_ = std::make_unique<engine::AnimationClip>();
};

TEST_F(StillPose, AZeroLengthClipLastsTheOverrideOrOneSecondAndFadesThroughout) {
  engine::AnimationClip* still = makeClip(still_, "Crouch");
  Step& plain = addPoseStep("Plain", still, 0.0f);
  // An override of 0 means none and gives the plain step one second, while this one lasts its 3 s.
  // The sequence is the sum, 1 + 3 = 4.
  Step& held = addPoseStep("Held", still, 3.0f);
  start();
  EXPECT_FLOAT_EQ(recordOf(plain).duration, 1.0f);
  EXPECT_FLOAT_EQ(recordOf(plain).fadeDuration, 1.0f);
  EXPECT_EQ(recordOf(plain).animationName, "Crouch");
  EXPECT_FALSE(recordOf(plain).useTimeWeight);
  EXPECT_FLOAT_EQ(recordOf(held).duration, 3.0f);
  EXPECT_FLOAT_EQ(recordOf(held).fadeDuration, 3.0f);
  EXPECT_FLOAT_EQ(sequence->duration, 4.0f);
}

TEST_F(StillPose, AMissingClipIsLoggedAndMakesNoRecord) {
  auto* pose = makeObject("Pose", &root).addComponent<PoseMetaData>();
  // The sequence starts even though one pose has no clip. Asking for the record directly then
  // returns null for either value of the flag, so callers must check the result.
  start();
  EXPECT_EQ(pose->createMetaData(false), nullptr);
  EXPECT_EQ(pose->createMetaData(true), nullptr);
  EXPECT_TRUE(log.contains("PoseMetaData on \"Pose\" has no clip"));
}

}  // namespace
}  // namespace vandoly
