// The sample character in content/Characters/StickFigure: it loads without a
// content warning, answers the state and trigger names the levels use, maps
// its humanoid bones and drives its face.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Instantiate.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/WorldTest.h"

namespace engine::testing {
namespace {

// Loads the real content through the world's library and puts an instance into the world. If
// loading fails, both pointers stay null, so each test checks them before doing anything else.
class StickFigureContent : public WorldTest {
 protected:
  // The old root has to be read here, before the body replaces it.
  StickFigureContent() : previousRoot_(ContentFiles::root()) {
    ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "content");
    // The library may return nothing or another kind of content; the cast turns both into null.
    const auto* figure = dynamic_cast<SceneObject*>(world.system<ContentLibrary>().load("Characters/StickFigure/StickFigure"));
    if (figure) character = instantiate(*figure);
    animator = character ? character->getComponent<Animator>() : nullptr;
  }
  // The root is shared by the whole process, so leaving it changed would send later tests to the
  // wrong folder.
  ~StickFigureContent() override { ContentFiles::setRoot(previousRoot_); }

  // Needs a loaded animator; it does not check for null.
  bool playing(const char* state) const { return animator->currentStateInfo().isName(state); }

  SceneObject* character = nullptr;
  Animator* animator = nullptr;

 private:
  std::filesystem::path previousRoot_;
};

TEST_F(StickFigureContent, LoadsAndPlaysWithoutAWarning) {
  ASSERT_NE(animator, nullptr);
  stepFrames(30);
  EXPECT_TRUE(playing("Idle"));
  // Turns each log line into a failure with its own text, so one run shows everything the content
  // complains about.
  for (const LogEntry& e : log.entries()) ADD_FAILURE() << e.text;
}

TEST_F(StickFigureContent, TheControllerListsItsClips) {
  ASSERT_NE(animator, nullptr);
  const std::vector<AnimationClip*> clips = animator->controller->animationClips();
  // Pins the size of the list: adding or removing a clip in the content means changing this number
  // too.
  ASSERT_EQ(clips.size(), 9u);
  for (const AnimationClip* clip : clips) {
    EXPECT_FALSE(clip->name.empty());
    EXPECT_GT(clip->length, 0.0f) << clip->name;
  }
}

TEST_F(StickFigureContent, EachTriggerLeadsToTheStateOfItsName) {
  ASSERT_NE(animator, nullptr);
  // Nothing is reset between names, so each trigger has to work from the state before it: Walk
  // from Idle, Idle from Walk, and so on.
  for (const char* name :
       {"Walk", "Idle", "CombatIdle", "Dance", "Sad", "StumbleBackwards", "CarryIdle", "CarryWalk", "Kick"}) {
    SCOPED_TRACE(name);
    animator->setTrigger(name);
    // 20 frames are about 0.33 s, which also leaves the one-shot states no time to return on their
    // own.
    stepFrames(20);  // past the 0.2 s fade
    EXPECT_TRUE(playing(name));
    // A state answers to its plain name and to the one with its layer in front.
    EXPECT_TRUE(animator->currentStateInfo().isName(std::string("Base Layer.") + name));
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(StickFigureContent, OneShotsReturnOnTheirOwn) {
  ASSERT_NE(animator, nullptr);
  animator->setTrigger("StumbleBackwards");
  // Leaves time for the clip and its way back. The two one-shots return to different states, and
  // Kick is started from Idle, so CombatIdle is not merely where it came from.
  stepSeconds(2.0f);
  EXPECT_TRUE(playing("Idle"));
  animator->setTrigger("Kick");
  stepSeconds(1.5f);
  EXPECT_TRUE(playing("CombatIdle"));
}

TEST_F(StickFigureContent, TheBoneMapNamesTheHumanoidBones) {
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->isHuman());
  for (HumanBone bone :
       {HumanBone::Hips, HumanBone::Spine, HumanBone::Chest, HumanBone::Neck, HumanBone::Head, HumanBone::LeftUpperArm,
        HumanBone::LeftLowerArm, HumanBone::LeftHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm,
        HumanBone::RightHand, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot,
        HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, HumanBone::LeftEye}) {
    Transform* t = animator->getBoneTransform(bone);
    ASSERT_NE(t, nullptr) << enumName(bone);
    // The skeleton names its bones exactly like the enumerators, so a map entry pointing at the
    // wrong bone shows up here.
    EXPECT_EQ(t->object().name(), enumName(bone));
  }
}

TEST_F(StickFigureContent, SadnessShowsOnTheFace) {
  ASSERT_NE(animator, nullptr);
  auto* face = character->getComponentInChildren<SkinnedMeshRenderer>();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->blendShapeCount(), 4);
  animator->setTrigger("Sad");
  // Runs past the fade; during it the weight would still be a blend and not the full 100.
  stepFrames(20);
  EXPECT_FLOAT_EQ(face->getBlendShapeWeight("Sad"), 100.0f);
  animator->setTrigger("Dance");
  stepFrames(20);
  // Leaving Sad must clear its weight, or both expressions would stay on the face together.
  EXPECT_FLOAT_EQ(face->getBlendShapeWeight("Sad"), 0.0f);
  EXPECT_FLOAT_EQ(face->getBlendShapeWeight("Smile"), 100.0f);
}

TEST_F(StickFigureContent, WalkingCarriesTheCharacterWhenRootMotionIsOn) {
  ASSERT_NE(animator, nullptr);
  animator->applyRootMotion = true;
  // Enters Walk directly, without a fade, so the whole second counts as walking.
  animator->play("Walk", 0, 0.0f);
  stepSeconds(1.0f);
  // One second of Walk covers about 1.2 units; the tolerance allows for steps summed over many
  // frames.
  EXPECT_NEAR(character->transform().position().z, 1.2f, 0.05f);
}

}  // namespace
}  // namespace engine::testing
