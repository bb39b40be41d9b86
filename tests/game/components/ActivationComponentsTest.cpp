// The components that act once, when they are activated or start: switching
// behaviours, colliders and objects, destroying, and laying out a copy.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/physics/BoxCollider.h"
#include "game/components/DestroySceneObject.h"
#include "game/components/DestroySelfAfterDelay.h"
#include "game/components/DestroySelfWhenBelowY.h"
#include "game/components/DisableComponent.h"
#include "game/components/DisableObject.h"
#include "game/components/DisableSceneObject.h"
#include "game/components/DisableSceneObjectsIfLevelShouldBeEasy.h"
#include "game/components/EnableCollider.h"
#include "game/components/EnableComponent.h"
#include "game/components/EnableForDuration.h"
#include "game/components/EnableSceneObject.h"
#include "game/components/InstantiateTemplate.h"
#include "game/components/TriggerEventOnCount.h"
#include "game/flow/FeatureFlags.h"
#include "tests/game/posing/PosingFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

// Builds small scenes, switches objects or components on, and reads back which targets ended up
// on, off or gone. Most cases take an inactive carrier, add the component under test, fill in its
// fields and only then activate the carrier, because the action can already run inside that call.
// Effects that wait for a frame are read after stepFrames or stepSeconds. Objects expected to
// disappear are watched through engine::Ref, which tests false once its object is destroyed.
class ActivationComponentsTest : public testing::PosingFixture {
 protected:
  // A behaviour to switch, on its own object; starts switched off.
  engine::Behaviour* target(const char* name) {
    // The concrete type is unimportant; callers only use the enabled switch it inherits from
    // Behaviour.
    auto* b = makeObject(name).addComponent<TriggerEventOnCount>();
    b->setEnabled(false);
    return b;
  }
  // An inactive carrier, so fields are set before the first activation.
  engine::SceneObject& carrier() {
    engine::SceneObject& o = makeObject("Carrier");
    o.setActive(false);
    return o;
  }
};

TEST_F(ActivationComponentsTest, SwitchingComponentsActOnEveryActivationInListOrder) {
  engine::Behaviour* first = target("First");
  engine::Behaviour* second = target("Second");
  engine::SceneObject& o = carrier();
  auto* enable = o.addComponent<EnableComponent>();
  enable->component = first;
  // The null entry checks that an empty slot in the list is tolerated when the list is walked.
  enable->additionalComponents = {second, nullptr};
  o.setActive(true);
  EXPECT_TRUE(first->enabled());
  EXPECT_TRUE(second->enabled());

  first->setEnabled(false);
  // Switching the component itself off and on counts as an activation too, so the carrier can stay
  // active throughout.
  enable->setEnabled(false);
  enable->setEnabled(true);
  EXPECT_TRUE(first->enabled()) << "again on the next activation";

  auto* collider = makeObject("Wall").addComponent<engine::BoxCollider>();
  collider->setEnabled(false);
  // The carrier is already active here, so the first activation passes with an empty list. The off
  // and on below gives a second one, with the list filled.
  auto* colliders = o.addComponent<EnableCollider>();
  EXPECT_TRUE(colliders->colliders.empty());
  colliders->colliders = {collider};
  colliders->setEnabled(false);
  colliders->setEnabled(true);
  EXPECT_TRUE(collider->enabled());
}

TEST_F(ActivationComponentsTest, DisableComponentSwitchesOffAndBackWhenItsOwnSwitchGoesOff) {
  struct Case {
    bool reenable, disableThis;
    bool onAfterActivation;  // the target, once the activation is over
  };
  // In the last case the activation switches the target off, then the component switches itself
  // off, and that in turn restores the target, so it is on again before setActive returns. With
  // disableThis alone nothing restores it.
  for (const Case& c :
       {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.reenable) + std::to_string(c.disableThis));
    engine::Behaviour* b = target("Target");
    b->setEnabled(true);
    engine::SceneObject& o = carrier();
    auto* disable = o.addComponent<DisableComponent>();
    disable->component = b;
    disable->reenableComponentsWhenDisabled = c.reenable;
    disable->disableThisWhenFinished = c.disableThis;
    o.setActive(true);
    EXPECT_EQ(b->enabled(), c.onAfterActivation);
    EXPECT_EQ(disable->enabled(), !c.disableThis);
    // Only {true, false} restores the target here. Where disableThis is set the component is
    // already off, so the state from the activation stands; in all four cases the target ends up
    // equal to reenable.
    o.setActive(false);
    EXPECT_EQ(b->enabled(), c.reenable);
    // Removed at once rather than at the end of a frame, so the next round starts without this
    // round's objects.
    engine::destroyImmediate(&o);
    engine::destroyImmediate(&b->object());
  }
}

TEST_F(ActivationComponentsTest, SceneObjectSwitchesStayWhenTheComponentSwitchesItselfOff) {
  engine::SceneObject& a = makeObject("A");
  engine::SceneObject& b = makeObject("B");
  a.setActive(false);
  b.setActive(false);
  engine::SceneObject& o = carrier();
  auto* enable = o.addComponent<EnableSceneObject>();
  enable->obj = &a;
  enable->additionalObjects = {&b};
  // Unlike DisableComponent with its restore flag, switching itself off must leave both objects
  // on.
  enable->autoDistableThisComponentRightAfterBecomingEnabled = true;
  o.setActive(true);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  EXPECT_FALSE(enable->enabled());
  // Switched off by hand so that a second activation has something visible to change.
  a.setActive(false);
  enable->setEnabled(true);
  EXPECT_TRUE(a.activeSelf()) << "activating it again acts again";

  auto* disable = o.addComponent<DisableSceneObject>();  // no obj: only the list
  disable->additionalObjects = {&b};
  disable->setEnabled(false);
  disable->setEnabled(true);
  EXPECT_FALSE(b.activeSelf());
  // With obj left null only the list is handled, so A keeps the state it had.
  EXPECT_TRUE(a.activeSelf());
}

TEST_F(ActivationComponentsTest, DisableObjectActsAtStartOnly) {
  engine::SceneObject& door = makeObject("Door");
  engine::SceneObject& o = carrier();
  o.addComponent<DisableObject>()->objectToDisable = &door;
  o.setActive(true);
  EXPECT_TRUE(door.activeSelf()) << "not before its first frame";
  stepFrames(1);
  EXPECT_FALSE(door.activeSelf());
  // Opened by hand, then the carrier goes through a second activation. If the component acted on
  // each activation, the door would be shut again within the two frames.
  door.setActive(true);
  o.setActive(false);
  o.setActive(true);
  stepFrames(2);
  EXPECT_TRUE(door.activeSelf());
}

TEST_F(ActivationComponentsTest, EnableForDurationCountsFromEachActivation) {
  engine::SceneObject& o = carrier();
  o.addComponent<EnableForDuration>()->duration = 0.5f;
  o.setActive(true);
  stepSeconds(0.3f);
  o.setActive(false);
  o.setActive(true);  // the count starts again
  // 0.3 s and 0.35 s add up to 0.65 s, past the 0.5 s duration, so the object is still active only
  // because the count restarted. Another 0.2 s makes 0.55 s since the second activation.
  stepSeconds(0.35f);
  EXPECT_TRUE(o.activeSelf());
  stepSeconds(0.2f);
  EXPECT_FALSE(o.activeSelf());

  engine::SceneObject& flash = carrier();
  flash.addComponent<EnableForDuration>();  // 0: gone in its first frame
  flash.setActive(true);
  stepFrames(1);
  EXPECT_FALSE(flash.activeSelf());
}

TEST_F(ActivationComponentsTest, DestroyingComponentsRemoveTheirObjects) {
  engine::Ref<engine::SceneObject> victim = &makeObject("Victim");
  engine::SceneObject& o = carrier();
  o.addComponent<DestroySceneObject>()->objectToDelete = victim;
  o.setActive(true);
  EXPECT_TRUE(victim) << "at the end of the frame";
  stepFrames(1);
  EXPECT_FALSE(victim);
  // The component's reference is empty by now, so a second call has to cope with a missing object.
  o.getComponent<DestroySceneObject>()->destroy();  // already gone: nothing

  engine::SceneObject& timed = carrier();
  timed.addComponent<DestroySelfAfterDelay>();
  timed.setActive(true);
  engine::Ref<engine::SceneObject> timedRef = &timed;
  // The delay keeps its default, and the two checks bracket it: alive after 0.4 s, gone by 0.6 s.
  stepSeconds(0.4f);
  EXPECT_TRUE(timedRef);
  stepSeconds(0.2f);
  EXPECT_FALSE(timedRef);

  engine::SceneObject& falling = makeObject("Falling");
  falling.addComponent<DestroySelfWhenBelowY>()->y = -1.0f;
  engine::Ref<engine::SceneObject> fallingRef = &falling;
  // Exactly on the limit of -1 the object survives; at -1.01 it is removed.
  falling.transform().setPosition({0.0f, -1.0f, 0.0f});
  stepFrames(2);
  EXPECT_TRUE(fallingRef) << "strictly below";
  falling.transform().setPosition({0.0f, -1.01f, 0.0f});
  stepFrames(2);
  EXPECT_FALSE(fallingRef);
}

TEST_F(ActivationComponentsTest, ACopyIsLaidOutAsItsCarrierUnderTheParent) {
  engine::SceneObject& shelf = makeObject("Shelf");
  shelf.transform().setPosition({10.0f, 0.0f, 0.0f});
  engine::SceneObject& templ = makeObject("Vase");
  templ.transform().setLocalScale({5.0f, 5.0f, 5.0f});
  engine::SceneObject& spot = makeObject("Spot");
  spot.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
  spot.transform().setLocalScale({2.0f, 2.0f, 2.0f});
  auto* make = spot.addComponent<InstantiateTemplate>();
  make->templateObject = &templ;
  make->parent = &shelf.transform();
  make->instantiate();
  ASSERT_EQ(shelf.transform().childCount(), 1);
  const engine::Transform& copy = *shelf.transform().child(0);
  // The scale of 2 comes from the spot, not the template's 5. The spot's local position (0, 1, 0)
  // is reused under the shelf at x = 10, which gives (10, 1, 0) in the world.
  EXPECT_VEC3_NEAR(copy.localScale(), engine::Vec3(2.0f));
  EXPECT_VEC3_NEAR(copy.position(), engine::Vec3(10.0f, 1.0f, 0.0f));
}

TEST_F(ActivationComponentsTest, HazardsGoOnlyWhenTheLevelShouldBeEasy) {
  engine::SceneObject& spikes = makeObject("Spikes");
  engine::SceneObject& o = carrier();
  o.addComponent<DisableSceneObjectsIfLevelShouldBeEasy>()->objects = {&spikes};
  o.setActive(true);
  EXPECT_TRUE(spikes.activeSelf()) << "no switches: not easy";
  o.setActive(false);
  // Created while the carrier is off, so the next activation is the first to find the flags. With
  // dynamicDifficulty off, allowEasyBasedOnLevelDuration alone is enough to remove the spikes
  // here.
  auto* flags = makeObject("FeatureFlags").addComponent<FeatureFlags>();
  flags->allowEasyBasedOnLevelDuration = true;
  flags->dynamicDifficulty = false;
  o.setActive(true);
  EXPECT_FALSE(spikes.activeSelf());
}

}  // namespace
}  // namespace vandoly
