// The IK step point's own rules, on a point built by hand with two guide
// points below it and no step: autocompletion, completion and the texts.
#include "game/posing/IKStepPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/posing/IKGuidePoint.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/ProgressCondition.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// Gives a fixed answer that a test can flip, so the step point's rules can be checked without any
// real progress.
class FixedCondition : public ProgressCondition {
 public:
  bool holds = true;
  bool checkProgressCondition() override { return holds; }
};

class IKStepPointTest : public engine::testing::WorldTest {
 protected:
  // Members are initialised in declaration order, so the switches exist before the step point is
  // added. The left hand goes in first; first() and second() depend on that order.
  IKStepPointTest() : switches(makeObject("Switches")), pointObject(makeObject("Point")) {
    point = pointObject.addComponent<IKStepPoint>();
    for (const char* name : {"Left Hand", "Right Hand"})
      point->guidePoints.emplace_back(makeObject(name, &pointObject).addComponent<IKGuidePoint>());
  }
  IKGuidePoint& first() { return *point->guidePoints[0]; }
  IKGuidePoint& second() { return *point->guidePoints[1]; }
  // Associated enemies are what turns a step point into an attack. Each call adds one more, so the
  // table tests clear the list before every round.
  void withEnemy() { point->associatedEnemies.emplace_back(makeObject("Enemy").addComponent<EnemyCharacter>()); }

  testing::DormantSwitches switches;
  engine::SceneObject& pointObject;
  IKStepPoint* point = nullptr;
};

TEST_F(IKStepPointTest, AutocompletionWaitsForEveryPointOfAnAttackOnlyWithMoreGuidePoints) {
  struct Case {
    const char* name;
    bool moreGuidePoints, autoCompleteMore, parkour, enemy, secondAsked, allowed;
  };
  // The second row is the only refusal, and every other row differs from it in a single value. An
  // attack is held back only while more guide points are on, neither of the two easing switches is
  // on, and the other point has not asked yet.
  const std::vector<Case> cases = {
      {"switch off", false, false, false, true, false, true},
      {"attack, the other has not asked", true, false, false, true, false, false},
      {"attack, both asked", true, false, false, true, true, true},
      {"no enemies", true, false, false, false, false, true},
      {"autocomplete more guide points", true, true, false, true, false, true},
      {"more limbs on parkour", true, false, true, true, false, true},
  };
  // One step point serves all rows, so each round sets every switch and flag again.
  for (const Case& c : cases) {
    switches->moreGuidePoints.setEnabled(c.moreGuidePoints);
    switches->autoCompleteMoreGuidePoints.setEnabled(c.autoCompleteMore);
    switches->moreLimbsOnParkour.setEnabled(c.parkour);
    point->associatedEnemies.clear();
    if (c.enemy) withEnemy();
    first().autocompletionCalled = true;
    second().autocompletionCalled = c.secondAsked;
    point->requireAllCompletedToAdvance = true;  // no autocomplete-all here
    EXPECT_EQ(point->canAutocompleteGuidePoint(), c.allowed) << c.name;
  }
}

TEST_F(IKStepPointTest, AFalseConditionRefusesAndTheGuidePointAsksThroughItsStepPoint) {
  auto* condition = pointObject.addComponent<FixedCondition>();
  point->autocompletionCondition = condition;
  condition->holds = false;
  EXPECT_FALSE(point->canAutocompleteGuidePoint());
  stepFrames(4);  // the guide points initialise
  // The refused request is still recorded in autocompletionCalled. An attack counts these
  // requests, so the flag must be set even when the answer is no.
  EXPECT_FALSE(first().autocomplete(0.5f));
  EXPECT_TRUE(first().autocompletionCalled);
  EXPECT_FALSE(first().autocompleted);
  condition->holds = true;
  EXPECT_TRUE(point->canAutocompleteGuidePoint());
}

TEST_F(IKStepPointTest, TheFirstPointToAskCompletesTheRestUnlessAllMustBeCompleted) {
  switches->moreGuidePoints.setEnabled(true);
  point->fadeOutDuration = 0.3f;
  stepFrames(4);
  second().snapToSolutionOnAutocomplete = false;
  point->requireAllCompletedToAdvance = true;
  // With all points required, permission is given but nothing is passed on: two frames later the
  // other point has still not been asked.
  EXPECT_TRUE(point->canAutocompleteGuidePoint());
  stepFrames(2);
  EXPECT_FALSE(second().autocompletionCalled);

  point->requireAllCompletedToAdvance = false;
  // A query with a side effect: granting permission also starts autocompletion for the other
  // points, so it must not be called merely to look.
  EXPECT_TRUE(point->canAutocompleteGuidePoint());
  stepFrames(2);
  EXPECT_TRUE(second().autocompletionCalled) << "autocomplete-all reached the other point";
}

// autocompleted and autocompleting can both be true while a point glides to its target. Completion
// looks only at the first flag unless waitForAutocompletionToAdvance is set; then a running glide
// holds it back as well.
TEST_F(IKStepPointTest, CompletionNeedsEveryPointAutocompletedAndOptionallyItsGlideDone) {
  EXPECT_FALSE(point->checkDeactivation());
  first().autocompleted = true;
  EXPECT_FALSE(point->checkDeactivation());
  second().autocompleted = true;
  second().autocompleting = true;
  EXPECT_TRUE(point->checkDeactivation());
  point->waitForAutocompletionToAdvance = true;
  EXPECT_FALSE(point->checkDeactivation());
  second().autocompleting = false;
  EXPECT_TRUE(point->checkDeactivation());
}

TEST_F(IKStepPointTest, WithHitOnlyWhenTouchedAnAttackOfSeveralPointsColoursNoneGreen) {
  struct Case {
    const char* name;
    bool hitOnlyWhenTouched, enemy;
    bool green;
  };
  const std::vector<Case> cases = {
      {"an attack", true, true, false}, {"switch off", false, true, true}, {"no enemy", true, false, true}};
  for (const Case& c : cases) {
    switches->hitEnemyOnlyWhenTouched.setEnabled(c.hitOnlyWhenTouched);
    point->associatedEnemies.clear();
    if (c.enemy) withEnemy();
    // The colour permission is settled when a guide point starts, so each round needs a new one.
    // It joins the two points from the constructor, which is what makes the attack one of several
    // points.
    auto* fresh = makeObject("Foot", &pointObject).addComponent<IKGuidePoint>();
    stepFrames(1);  // its start
    EXPECT_EQ(fresh->allowGreenColorBasedOnProgress, c.green) << c.name;
  }
}

TEST_F(IKStepPointTest, TextsProgressAndTheCameraFloor) {
  EXPECT_EQ(point->getTutorialHelperText(), "DRAG TO MOVE");
  withEnemy();
  EXPECT_EQ(point->getTutorialHelperText(), "DRAG TO ATTACK");
  EXPECT_EQ(point->getProgress(), 0.0f) << "no provider";
  EXPECT_EQ(point->getCameraMinSmoothTime(), 0.0f);
  // The flag is set directly because no step exists to create sliders from. The floor rises from 0
  // to 0.1 once it is set.
  point->slidersCreated = true;
  EXPECT_FLOAT_EQ(point->getCameraMinSmoothTime(), 0.1f);
}

}  // namespace
}  // namespace vandoly
