// How enemies pace themselves beside the player: whether an enemy counts as
// stationary (its steps carry it less than 2 units), how slowly it crawls
// while the player is held at a step point, and that an IK step naming other
// enemies keeps it waiting.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneHost.h"
#include "game/path/Bendwire.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKStepPoint.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/EnemyTimelineUpdater.h"
#include "tests/game/timeline/StepLevelFixture.h"

namespace vandoly {
namespace {

using engine::Vec3;

class EnemyPacing : public testing::StepLevelFixture {
 protected:
  struct Enemy {
    engine::SceneObject* object = nullptr;
    EnemyCharacter* character = nullptr;
    EnemyTimelineUpdater* updater = nullptr;
  };

  // An enemy whose sequence starts with the player; its steps are added by
  // the test (none makes a sequence without steps).
  Enemy addEnemy(const char* name) {
    Enemy e;
    e.object = &makeObject(name, &levelObject);
    e.character = makeObject("Figure", e.object).addComponent<EnemyCharacter>();
    auto* enemySequence = e.object->addComponent<StepSequence>();
    e.updater = makeObject("EnemyUpdater", e.object).addComponent<EnemyTimelineUpdater>();
    e.updater->stepSequence = enemySequence;
    e.updater->autoplay = true;
    e.character->updater = e.updater;
    return e;
  }
  // A step whose record follows a straight path from `from` to `to`.
  Step& addPathStep(Enemy& e, const char* name, Vec3 from, Vec3 to, bool previewPosition = true) {
    Step& step = addStep(name, 2.0f, e.object);
    makeObject("Path", &step.object()).addComponent<Bendwire>()->setBezierPath(BezierPath(std::vector<Vec3>{from, to}));
    recordOf(step).previewPosition = previewPosition;
    return step;
  }
  // An IK step point that never plays: the test holds the player at it.
  IKStepPoint& ikPoint(int guidePointCount) {
    auto& holder = makeObject("IKPoint");
    holder.setActive(false);
    auto* ik = holder.addComponent<IKStepPoint>();
    for (int i = 0; i < guidePointCount; ++i)
      ik->guidePoints.emplace_back(makeObject("GuidePoint", &holder).addComponent<IKGuidePoint>());
    return *ik;
  }
  // The player stands still at `seconds`, held at `held`.
  void holdPlayerAt(BreakpointStepPoint* held, float seconds = 2.5f) {
    updater->autoplay = false;
    updater->breakpoint = held;
    placeAt(seconds);
  }
};

TEST_F(EnemyPacing, AnEnemyIsStationaryUnlessItsStepsCarryItTwoUnitsOrMore) {
  struct Case {
    const char* what;
    int steps;             // 0, or two path steps 0 → 1 → end
    float end;             // z where the last step's path ends
    bool previewPosition;  // of both records
    bool removePaths;
    bool stationary;
  };
  for (const Case& c : {Case{"no steps", 0, 0.0f, true, false, true},
                        Case{"records off any path", 2, 5.0f, true, true, true},
                        Case{"records not placing it on their paths", 2, 5.0f, false, false, true},
                        Case{"1.9 units apart", 2, 1.9f, true, false, true},
                        Case{"2.1 units apart", 2, 2.1f, true, false, false}}) {
    Enemy e = addEnemy(c.what);
    if (c.steps > 0) {
      addPathStep(e, "Approach", {0, 0, 0}, {0, 0, 1}, c.previewPosition);
      addPathStep(e, "Punch", {0, 0, 1}, {0, 0, c.end}, c.previewPosition);
    }
    if (c.removePaths)
      for (Bendwire* path : e.object->getComponentsInChildren<Bendwire>(true)) engine::destroyImmediate(&path->object());
    startLevel();
    EXPECT_EQ(e.character->stationary, c.stationary) << c.what;
    engine::destroyImmediate(e.object);
  }
}

TEST_F(EnemyPacing, AStationaryEnemyCrawlsAtHalfBesideAMultiPointIkStepUnderMoreGuidePoints) {
  struct Case {
    bool ik;
    bool moreGuidePoints;
    bool stationary;
    int guidePoints;
    float timeScale;
  };
  const float slow = EnemyTimelineUpdater::kTimeScaleWhilePlayerHeld;
  const float slower = EnemyTimelineUpdater::kTimeScaleBesideMultiPointIkStep;
  EXPECT_FLOAT_EQ(slow, 0.1f);
  EXPECT_FLOAT_EQ(slower, 0.05f);
  Enemy e = addEnemy("Enemy");
  startLevel();
  for (const Case& c : {Case{true, true, true, 2, slower}, Case{false, true, true, 2, slow},
                        Case{true, false, true, 2, slow}, Case{true, true, false, 2, slow},
                        Case{true, true, true, 1, slow}}) {
    switches->moreGuidePoints.setEnabled(c.moreGuidePoints);
    e.character->stationary = c.stationary;
    holdPlayerAt(c.ik ? static_cast<BreakpointStepPoint*>(&ikPoint(c.guidePoints)) : point);
    stepFrames(1);
    EXPECT_FLOAT_EQ(e.updater->timeScale, c.timeScale)
        << "ik " << c.ik << ", moreGuidePoints " << c.moreGuidePoints << ", stationary " << c.stationary << ", "
        << c.guidePoints << " guide points";
  }
  holdPlayerAt(nullptr);
  stepFrames(1);
  EXPECT_FLOAT_EQ(e.updater->timeScale, e.updater->normalTimeScale);
}

TEST_F(EnemyPacing, AnIkStepNamingOtherEnemiesKeepsAnEnemyWaiting) {
  Enemy named = addEnemy("Named");
  Enemy other = addEnemy("Other");
  addStep("Punch", 4.0f, named.object);
  addStep("Punch", 4.0f, other.object);
  startLevel();
  IKStepPoint& ik = ikPoint(2);
  ik.associatedEnemies.emplace_back(named.character);

  holdPlayerAt(&ik);
  EXPECT_FALSE(named.updater->paused);
  EXPECT_TRUE(other.updater->paused);
  const float otherBefore = other.updater->timeline()->time;
  const float namedBefore = named.updater->timeline()->time;
  stepFrames(10);
  EXPECT_FLOAT_EQ(other.updater->timeline()->time, otherBefore) << "it stands still";
  EXPECT_GT(named.updater->timeline()->time, namedBefore) << "it crawls on";

  ik.associatedEnemies.clear();  // a step that names nobody attacks everyone
  placeAt(2.6f);
  EXPECT_FALSE(other.updater->paused);
  holdPlayerAt(point, 2.7f);
  EXPECT_FALSE(other.updater->paused) << "a step point that is not an IK step keeps nobody waiting";
}

}  // namespace
}  // namespace vandoly
