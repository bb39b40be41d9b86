// The components that choose what the rig frames, over a level holding two
// characters whose bones follow the game's rig naming and a third whose rig
// names them otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ik/BipedIK.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/feedback/AddSceneObjectToCameraMultiTarget.h"
#include "game/feedback/AssignAllActiveAnimatorLimbsToCameraMultiTarget.h"
#include "game/feedback/AssignAllActiveAnimatorsToCameraMultiTarget.h"
#include "game/feedback/AssignIKEffectorsToCameraMultiTarget.h"
#include "game/feedback/AssignRagdollLimbsToCameraMultiTarget.h"
#include "game/feedback/CameraSwapTargetsWithClones.h"
#include "game/feedback/CameraSwapTargetsWithFollowingClonesSnapToY.h"
#include "game/feedback/RemoveSceneObjectFromCameraDefinition.h"
#include "game/flow/Level.h"
#include "tests/game/feedback/CameraRigFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using Names = std::vector<std::string>;

// The characters are created in the order Hero, Friend, Stranger, and the tests expect searches
// through the level to meet them in that order. Inserting or reordering characters here changes
// the expected target lists below.
class CameraTargetAssigners : public testing::CameraRigTest {
 protected:
  CameraTargetAssigners() : level(makeObject("Level")) {
    level.addComponent<Level>();
    character("Hero", "rig:");
    character("Friend", "rig:");
    character("Stranger", "mixamo:");
  }

  // Hips/{Legs/<prefix>LeftFoot, ...}: bones a few levels down.
  engine::SceneObject& character(const char* name, const std::string& prefix) {
    // Each character is a direct child of the level. targetNames stops climbing at that depth, so
    // wrapping characters in another object would change every reported name.
    engine::SceneObject& c = makeObject(name, &level);
    c.addComponent<engine::Animator>();
    engine::SceneObject& hips = makeObject(prefix + "Hips", &c);
    engine::SceneObject& legs = makeObject("Legs", &hips);
    engine::SceneObject& arms = makeObject("Arms", &hips);
    // Legs are filled before arms and the head comes last under the hips, so a walk of the
    // hierarchy yields left foot, right foot, left hand, right hand, head. The limb lists expected
    // below follow this order.
    makeObject(prefix + "LeftFoot", &legs);
    makeObject(prefix + "RightFoot", &legs);
    makeObject(prefix + "LeftHand", &arms);
    makeObject(prefix + "RightHand", &arms);
    makeObject(prefix + "Head", &hips);
    return c;
  }
  // The path is relative to the level, as in "Hero/rig:Hips/Arms/rig:LeftHand". The result of the
  // lookup is dereferenced without a check, so the path must name an object that exists.
  engine::SceneObject& part(const std::string& path) { return level.transform().find(path)->object(); }
  // Each target as "<character>/<bone>" (or its own name at the top).
  Names targetNames() const {
    Names names;
    for (const auto& t : rig->GetTargets()) {
      // Climbs from the target until the parent is the level or there is none. For
      // Hero/rig:Hips/Legs/rig:LeftFoot it stops at Hero and gives "Hero/rig:LeftFoot", dropping
      // the bones in between. A character itself, or an object outside the level, stops at once
      // and gives its bare name.
      const engine::Transform* c = &t->transform();
      while (c->parent() && c->parent() != &level.transform()) c = c->parent();
      names.push_back(c == &t->transform() ? t->name() : c->object().name() + "/" + t->name());
    }
    return names;
  }
  template <typename T>
  T& inactiveComponent(const char* name) {
    // The object is switched off before the component is added, so a test can fill in the fields
    // first. The assigners do their work on activation, so the test calls setActive(true) once the
    // fields are set.
    engine::SceneObject& o = makeObject(name, &level);
    o.setActive(false);
    return *o.addComponent<T>();
  }

  // Set in the initializer list, because the constructor body already hangs the characters under
  // it.
  engine::SceneObject& level;
};

// The Stranger has hands and feet too, but its bones carry the other prefix, so none of them
// appear in any expected list.
TEST_F(CameraTargetAssigners, TheLimbAssignerFramesHandsAndFeetOncePerBoneInSearchOrder) {
  const Names heroLimbs = {"Hero/rig:LeftFoot", "Hero/rig:RightFoot", "Hero/rig:LeftHand", "Hero/rig:RightHand"};
  const Names friendLimbs = {"Friend/rig:LeftFoot", "Friend/rig:RightFoot", "Friend/rig:LeftHand",
                             "Friend/rig:RightHand"};
  struct Case {
    const char* name;
    bool keep;
    bool includeHead;
    bool onlyFriend;
    Names expected;
  };
  // Flattens the lists in the order given, so the expected order can be read straight from the
  // case table.
  auto concat = [](std::vector<Names> parts) {
    Names all;
    for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const Case cases[] = {
      {"every character", false, false, false, concat({heroLimbs, friendLimbs})},
      {"kept first, no bone twice", true, false, false,
       concat({{"Marker", "Hero/rig:LeftHand"}, {heroLimbs[0], heroLimbs[1], heroLimbs[3]}, friendLimbs})},
      {"with heads", false, true, false, concat({heroLimbs, {"Hero/rig:Head"}, friendLimbs, {"Friend/rig:Head"}})},
      {"only the listed animator", false, false, true, friendLimbs},
  };
  // Stands outside the level, so targetNames reports it as plain "Marker".
  engine::SceneObject& marker = makeObject("Marker");
  for (const Case& c : cases) {
    // Every case starts from the marker and Hero's left hand. When they are kept, that hand is
    // already framed and must not be added again: Marker and LeftHand stay in front, then Hero's
    // other three limbs and Friend's four follow, nine targets in all. Without keeping, both
    // starting targets are dropped and the hand returns in its search position.
    rig->SetTargets({&marker, &part("Hero/rig:Hips/Arms/rig:LeftHand")});
    // A new assigner is made for each case, since its work is triggered by the switch from
    // inactive to active. Those of earlier cases stay in the level.
    auto& assigner = inactiveComponent<AssignAllActiveAnimatorLimbsToCameraMultiTarget>(c.name);
    assigner.keepExistingTargets = c.keep;
    assigner.includeHead = c.includeHead;
    // Left empty, the list means every animator found in the level. With one entry, the search is
    // limited to that character.
    if (c.onlyFriend) assigner.optionalAnimatorList = {part("Friend").getComponent<engine::Animator>()};
    assigner.object().setActive(true);
    EXPECT_EQ(targetNames(), c.expected) << c.name;
  }
}

TEST_F(CameraTargetAssigners, TheLimbAssignerCanWaitForTheEndOfTheFrameAndRunsAgainOnGenerate) {
  auto& assigner = inactiveComponent<AssignAllActiveAnimatorLimbsToCameraMultiTarget>("Limbs");
  assigner.waitUntilEndOfFrame = true;
  assigner.object().setActive(true);
  // With waiting switched on, activation alone changes nothing. The targets appear only after a
  // frame has been stepped.
  EXPECT_TRUE(rig->GetTargets().empty());
  stepFrames(1);
  // Two matching characters with four limbs each make 8. Heads are left out unless includeHead is
  // set.
  EXPECT_EQ(rig->GetTargets().size(), 8u);
  rig->ClearTargets();
  // The targets are back without another frame step, although waitUntilEndOfFrame is still true:
  // the wait applies to activation and not to a direct call.
  assigner.generate();
  EXPECT_EQ(rig->GetTargets().size(), 8u);
}

TEST_F(CameraTargetAssigners, TheAnimatorAndObjectAssignersFrameWholeObjects) {
  engine::SceneObject& marker = makeObject("Marker");
  rig->SetTargets({&marker});
  inactiveComponent<AssignAllActiveAnimatorsToCameraMultiTarget>("Characters").object().setActive(true);
  // The Stranger is framed here, because this assigner goes by the animator component and not by
  // bone names. The marker is dropped, since keeping is off by default.
  EXPECT_EQ(targetNames(), (Names{"Hero", "Friend", "Stranger"}));

  rig->SetTargets({&marker});
  auto& kept = inactiveComponent<AssignAllActiveAnimatorsToCameraMultiTarget>("Kept");
  kept.keepExistingTargets = true;
  // An inactive character is skipped, so only Hero and Friend join the kept marker.
  part("Stranger").setActive(false);
  kept.object().setActive(true);
  EXPECT_EQ(targetNames(), (Names{"Marker", "Hero", "Friend"}));

  auto& adder = inactiveComponent<AddSceneObjectToCameraMultiTarget>("Adder");
  // Marker and Hero are both framed already. The adder appends its list without looking for
  // duplicates, so each is then present twice.
  adder.sceneObjects = {&marker, &part("Hero")};
  adder.object().setActive(true);
  EXPECT_EQ(targetNames(), (Names{"Marker", "Hero", "Friend", "Marker", "Hero"}));
}

TEST_F(CameraTargetAssigners, ClonesHoldTheCameraOnWhereTheTargetsWere) {
  struct Case {
    bool keep;
    // Two targets give two clones. When the originals are kept they are added to these, which
    // makes four.
    size_t count;
  };
  for (const Case c : {Case{false, 2}, Case{true, 4}}) {
    engine::SceneObject& hero = part("Hero");
    engine::SceneObject& friendly = part("Friend");
    // Positions are set again on every pass, because the end of the pass moves Hero away.
    hero.transform().setPosition({1, 0, 2});
    friendly.transform().setPosition({-3, 1, 0});
    rig->SetTargets({&hero, &friendly});
    auto& swap = inactiveComponent<CameraSwapTargetsWithClones>("Swap");
    swap.keepExistingTargets = c.keep;
    swap.object().setActive(true);
    const auto targets = rig->GetTargets();
    ASSERT_EQ(targets.size(), c.count);
    EXPECT_VEC3_NEAR(targets[0]->transform().position(), engine::Vec3(1, 0, 2));
    EXPECT_VEC3_NEAR(targets[1]->transform().position(), engine::Vec3(-3, 1, 0));
    EXPECT_EQ(targets[0]->transform().parent(), &level.transform());
    if (c.keep) {
      // The clones come first and the kept originals follow in their old order, so index 2 is
      // Hero.
      EXPECT_EQ(targets[2].get(), &hero);
    }
    // Moving the original must leave its clone where it was, which shows that the clone is a
    // separate object with a position of its own.
    hero.transform().setPosition({9, 9, 9});
    EXPECT_VEC3_NEAR(targets[0]->transform().position(), engine::Vec3(1, 0, 2));
  }
  rig->ClearTargets();
  // With no targets there is nothing to clone, and the swap must leave the rig empty.
  inactiveComponent<CameraSwapTargetsWithClones>("Empty").object().setActive(true);
  EXPECT_TRUE(rig->GetTargets().empty());
}

TEST_F(CameraTargetAssigners, FollowingClonesTrailTheTargetAtFiveUnitsASecondKeepingTheirHeight) {
  engine::SceneObject& hero = part("Hero");
  hero.transform().setPosition({0, 1, 0});
  rig->SetTargets({&hero});
  auto& swap = inactiveComponent<CameraSwapTargetsWithFollowingClonesSnapToY>("Swap");
  swap.waitForEndOfFrame = true;
  swap.object().setActive(true);
  // Until the frame ends the rig still frames the original. The clone takes its place during the
  // step that follows.
  EXPECT_EQ(rig->GetTargets()[0].get(), &hero);
  stepFrames(1);
  ASSERT_EQ(rig->GetTargets().size(), 1u);
  engine::Transform& clone = rig->GetTargets()[0]->transform();
  EXPECT_NE(&clone, &hero.transform());
  EXPECT_VEC3_NEAR(clone.position(), engine::Vec3(0, 1, 0));

  // The target jumps 10 units along x and 3 up. At 5 units a second the clone has covered half of
  // the x distance after one second, while its y stays at the 1 it was created with. If the climb
  // counted as part of the way, x would reach only about 4.79, outside the tolerance.
  hero.transform().setPosition({10, 4, 0});
  stepSeconds(1.0f);
  EXPECT_NEAR(clone.position().x, 5.0f, 0.1f);
  EXPECT_FLOAT_EQ(clone.position().y, 1.0f);
}

TEST_F(CameraTargetAssigners, RemovingFromAPresetAppliesItOnlyWhenAsked) {
  engine::SceneObject& hero = part("Hero");
  engine::SceneObject& friendly = part("Friend");
  CameraMultiTargetDefinition& shot = preset("Shot", {&hero, &friendly});
  rig->SetTargets({&hero, &friendly});
  for (const bool assign : {false, true}) {
    // The remover edits the preset itself, so the list is refilled before each pass.
    shot.cameraSceneObjects = {&hero, &friendly};
    auto& remover = inactiveComponent<RemoveSceneObjectFromCameraDefinition>("Remove");
    remover.definition = &shot;
    remover.objectToRemove = &hero;
    remover.assignToCameraOnRemoval = assign;
    remover.object().setActive(true);
    ASSERT_EQ(shot.cameraSceneObjects.size(), 1u);
    EXPECT_EQ(shot.cameraSceneObjects[0].get(), &friendly);
    // The pass without assignment runs first and must leave the rig's own two targets alone. The
    // second pass applies the shortened preset, which leaves one.
    EXPECT_EQ(rig->GetTargets().size(), assign ? 1u : 2u) << assign;
  }
}

TEST_F(CameraTargetAssigners, IKEffectorsFrameTheirBonesInListOrderAndControlPointsOnlyWhenMatched) {
  engine::SceneObject& body = makeObject("IKHolder", &level);
  // Never switched on in this test: the assigner only needs the references that the component
  // holds.
  body.setActive(false);
  auto* ik = body.addComponent<engine::BipedIK>();
  engine::BipedRig bones;
  // The body effector has no bone of its own among these references. It resolves to the root,
  // which is why the expected lists end with plain "Hero".
  bones.root = &part("Hero").transform();
  bones.leftHand = &part("Hero/rig:Hips/Arms/rig:LeftHand").transform();
  bones.rightFoot = &part("Hero/rig:Hips/Legs/rig:RightFoot").transform();
  ik->setReferences(bones);
  engine::SceneObject& marker = makeObject("Marker");

  struct Case {
    bool keep;
    bool controlPoints;
    Names expected;
  };
  // The bones follow the effector list, right foot before left hand, and not the order in which
  // the references were set. With control points asked for and none matching, no bone is added: a
  // kept marker stays alone, and without keeping the rig ends up empty.
  const Case cases[] = {
      {false, false, {"Hero/rig:RightFoot", "Hero/rig:LeftHand", "Hero"}},
      {true, false, {"Marker", "Hero/rig:RightFoot", "Hero/rig:LeftHand", "Hero"}},
      {true, true, {"Marker"}},
      {false, true, {}},
  };
  for (const Case& c : cases) {
    rig->SetTargets({&marker});
    auto& assigner = inactiveComponent<AssignIKEffectorsToCameraMultiTarget>("Effectors");
    assigner.ik = ik;
    assigner.effectors = {engine::BipedEffector::RightFoot, engine::BipedEffector::LeftHand,
                          engine::BipedEffector::Body};
    assigner.keepExistingTargets = c.keep;
    assigner.assignControlPoints = c.controlPoints;
    assigner.object().setActive(true);
    // The one target at this point is still the marker, even in the cases that will drop it, so
    // clearing waits for the end of the frame as well.
    EXPECT_EQ(rig->GetTargets().size(), 1u) << "waits for the end of the frame";
    stepFrames(1);
    EXPECT_EQ(targetNames(), c.expected);
  }
}

TEST_F(CameraTargetAssigners, RagdollLimbsFrameEachListedGroupsMusclesInMuscleOrder) {
  engine::SceneObject& holder = makeObject("Ragdoll", &level);
  holder.setActive(false);
  auto* puppet = holder.addComponent<engine::RagdollPuppet>();
  auto muscle = [this](const std::string& path, engine::MuscleGroup group) {
    engine::PuppetMuscle m;
    m.target = &part(path).transform();
    m.group = group;
    return m;
  };
  // Limb groups are taken in the order of the assigner's list, and within a group the muscles keep
  // the order given here. Hand comes first with the left hand, then Foot with left before right,
  // although the left foot precedes the hand in this list. Hips is not a listed group, so that
  // muscle is skipped.
  puppet->setMuscles({muscle("Hero/rig:Hips", engine::MuscleGroup::Hips),
                      muscle("Hero/rig:Hips/Legs/rig:LeftFoot", engine::MuscleGroup::Foot),
                      muscle("Hero/rig:Hips/Arms/rig:LeftHand", engine::MuscleGroup::Hand),
                      muscle("Hero/rig:Hips/Legs/rig:RightFoot", engine::MuscleGroup::Foot)});
  auto& assigner = inactiveComponent<AssignRagdollLimbsToCameraMultiTarget>("Limbs");
  assigner.puppet = puppet;
  assigner.limbs = {engine::MuscleGroup::Hand, engine::MuscleGroup::Foot};
  // With the wait off, the targets can be checked right after activation, without stepping a
  // frame.
  assigner.assignAtEndOfFrame = false;
  assigner.object().setActive(true);
  EXPECT_EQ(targetNames(), (Names{"Hero/rig:LeftHand", "Hero/rig:LeftFoot", "Hero/rig:RightFoot"}));
}

}  // namespace
}  // namespace vandoly
