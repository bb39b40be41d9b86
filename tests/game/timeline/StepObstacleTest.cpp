// Obstacles: when they kill, how they slow and tame themselves, and their
// kickable, streamed and shot variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/TransformUtils.h"
#include "game/components/OnPlayerCollision.h"
#include "game/components/TriggerEventOnCollision.h"
#include "game/timeline/DancingObstacleLine.h"
#include "game/timeline/DancingObstacleStream.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/EnemyTimelineUpdater.h"
#include "game/timeline/ProjectileShot.h"
#include "game/timeline/SoccerBallObstacle.h"
#include "game/timeline/StepObstacle.h"
#include "game/timeline/StopObstacleWhenHarmless.h"
#include "game/timeline/TimelineProgressSlider.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

// The step level with a beam: a 2 s sequence of its own, played by an enemy
// updater from the start, whose part "Part" carries the obstacle.
class StepObstacleTest : public testing::StepLevelFixture {
 protected:
  // Builds on root and levelObject, which the base fixture has already set up when this runs.
  // Nothing is started here: a test adds its obstacle and sets its switches first and then calls
  // startLevel, so the obstacle starts with its final settings. The beam's one step lasts 2 s, so
  // half a second of swing at scale 1 is 0.25 of its normalised time.
  StepObstacleTest() : body(*makeObject("Body", &root).addComponent<engine::BoxCollider>()) {
    switches->allowDying.setEnabled(true);
    switches->ik.setEnabled(false);
    beam = &makeObject("Beam", &levelObject);
    auto& beamSequence = *beam->addComponent<StepSequence>();
    addStep("Swing", 2.0f, beam);
    beamUpdater = makeObject("BeamUpdater", beam).addComponent<EnemyTimelineUpdater>();
    beamUpdater->stepSequence = &beamSequence;
    beamUpdater->autoplay = true;
    beamUpdater->slowDownForIk = false;
  }
  // Puts the obstacle on a part below the beam, with the collider added first. Every test here
  // calls it before startLevel. The type parameter lets the ball tests put a SoccerBallObstacle in
  // the same place.
  template <typename Obstacle = StepObstacle>
  Obstacle& addObstacle() {
    engine::SceneObject& part = makeObject("Part", beam);
    part.addComponent<engine::BoxCollider>();
    return *part.addComponent<Obstacle>();
  }
  // A contact of the obstacle with the player's body; the player is alive again afterwards.
  bool contactKills(StepObstacle& obstacle) {
    // The failure count is compared, not the dead flag, so the answer still holds after the player
    // has been resumed below.
    const int before = player->failureCount;
    obstacle.handleContact(body, nullptr);
    const bool killed = player->failureCount > before;
    // A failure can leave a rewind on the player's root. It goes before the resume, so that it
    // cannot pull the timeline back while the next contact is being tested.
    if (auto* rewind = root.getComponent<TimelineProgressSlider>()) engine::destroyImmediate(rewind);
    player->resume();
    return killed;
  }
  // Dereferences the updater's timeline without a check, so it is used only after startLevel.
  Timeline& beamTimeline() const { return *beamUpdater->timeline(); }

  engine::BoxCollider& body;
  engine::SceneObject* beam = nullptr;
  EnemyTimelineUpdater* beamUpdater = nullptr;
};

// One row per setting. The loop runs over kills and reads timeScales at the same index, so
// timeScales needs at least as many entries as kills.
struct HitCase {
  const char* name;
  bool onlyOneFailurePerObstacle;
  // Extra factor on top of the obstacle's own slowing per hit; 1 leaves that slowing as it is.
  float multiplyTimeScaleByOnHit;
  std::vector<bool> kills;          // per contact
  std::vector<float> timeScales;    // the beam's after each contact
};

class ObstacleHitTest : public StepObstacleTest, public ::testing::WithParamInterface<HitCase> {};

// The contacts come straight after one another with no frame stepped between them, so each changed
// scale is the work of the contact alone.
TEST_P(ObstacleHitTest, EachContactKillsAndSlowsTheBeamUntilTheThreshold) {
  const HitCase& c = GetParam();
  switches->onlyOneFailurePerObstacle.setEnabled(c.onlyOneFailurePerObstacle);
  StepObstacle& obstacle = addObstacle();
  obstacle.multiplyTimeScaleByOnHit = c.multiplyTimeScaleByOnHit;
  startLevel();
  for (std::size_t i = 0; i < c.kills.size(); ++i) {
    SCOPED_TRACE("contact " + std::to_string(i + 1));
    EXPECT_EQ(contactKills(obstacle), c.kills[i]);
    EXPECT_NEAR(beamUpdater->timeScale, c.timeScales[i], 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, ObstacleHitTest,
    ::testing::Values(HitCase{"TwoKillsThenIgnored", false, 1.0f, {true, true, false}, {0.8f, 0.64f, 0.64f}},
                      HitCase{"SlowedByHalfDownToTheFloor", false, 0.5f, {true, true}, {0.4f, 0.25f}},
                      HitCase{"OnlyOneFailure", true, 1.0f, {true, false}, {0.8f, 0.8f}}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// After its kill the obstacle may no longer kill, but the beam swings on until its normalised time
// reaches harmlessTime. Only there does the helper component set the scale to 0, and it is gone
// afterwards.
TEST_F(StepObstacleTest, AnObstacleThatKilledOnceStopsAtItsNextHarmlessPhase) {
  switches->onlyOneFailurePerObstacle.setEnabled(true);
  StepObstacle& obstacle = addObstacle();
  obstacle.harmlessTime = 0.5f;
  startLevel();
  stepSeconds(0.2f);
  ASSERT_TRUE(contactKills(obstacle));
  // The obstacle is given one frame after the contact before its taming is checked.
  stepFrames(1);
  EXPECT_FALSE(obstacle.allowKilling);
  ASSERT_NE(obstacle.getComponent<StopObstacleWhenHarmless>(), nullptr);
  // The frame cap turns a beam that never stops into a failed expectation instead of an endless
  // loop.
  for (int n = 0; n < 200 && beamUpdater->timeScale > 0.0f; ++n) stepFrames(1);
  EXPECT_FLOAT_EQ(beamUpdater->timeScale, 0.0f);
  // The beam moves in whole frames and so stops near the harmless time, not exactly on it. The
  // tolerance of 0.02 is 0.04 s of the 2 s swing.
  EXPECT_NEAR(beamTimeline().time, 0.5f, 0.02f);
  EXPECT_EQ(obstacle.getComponent<StopObstacleWhenHarmless>(), nullptr);
}

// The other tests call handleContact themselves; here the physics step has to report the contact.
// The part is therefore built by hand as a kinematic trigger, and the player's body gets a
// kinematic rigidbody too, so only the test moves the part.
TEST_F(StepObstacleTest, ARealContactFailsThePlayerNamingTheObstacle) {
  engine::SceneObject& part = makeObject("Part", beam);
  part.transform().setPosition({3.0f, 0.0f, 0.0f});
  part.addComponent<engine::BoxCollider>()->setIsTrigger(true);
  part.addComponent<engine::Rigidbody>()->setIsKinematic(true);
  auto* obstacle = part.addComponent<StepObstacle>();
  obstacle->forceRewindBySeconds = 0.5f;
  body.object().addComponent<engine::Rigidbody>()->setIsKinematic(true);
  startLevel();
  stepSeconds(1.5f);
  // Stops the player's timeline, so that the global time read at the end is still the time of the
  // hit.
  updater->autoplay = false;
  for (int n = 0; n < 30 && !player->dead; ++n) {
    // 0.2 units a frame from x 3: 30 frames carry the part as far as x -3, unless the player dies
    // on the way.
    part.transform().setPosition(part.transform().position() - engine::Vec3{0.2f, 0.0f, 0.0f});
    stepFrames(1);
  }
  ASSERT_TRUE(player->dead);
  EXPECT_EQ(obstacle->hitCount, 1);
  auto* rewind = root.getComponent<TimelineProgressSlider>();
  ASSERT_NE(rewind, nullptr);
  // The rewind target is the time of the hit less forceRewindBySeconds: a hit at 1.5 s would
  // rewind to 1.0 s.
  EXPECT_NEAR(rewind->forceRewindToGlobalTimeWhenHit, timeline->getGlobalTime() - 0.5f, 1e-4f);
}

// One obstacle hangs below the player's root, the other below the beam in the level. Failing the
// player directly, without a contact, shows that the failure itself disarms the first and leaves
// the second armed.
TEST_F(StepObstacleTest, TheFailureDisarmsTheObstaclesBelowItsBehaviour) {
  StepObstacle& beamObstacle = addObstacle();
  auto& ownPart = makeObject("Spikes", &root);
  auto* own = ownPart.addComponent<StepObstacle>();
  startLevel();
  player->die(FailureContext{});
  EXPECT_FALSE(own->active) << "below the player's failure behaviour";
  EXPECT_TRUE(beamObstacle.active);
  player->resume();
  EXPECT_TRUE(contactKills(beamObstacle));
  // The player has been resumed, yet the obstacle on the root stays disarmed: its contact no
  // longer kills.
  own->handleContact(body, nullptr);
  EXPECT_FALSE(player->dead);
}

// Two parts share one obstacle. First the updater is held at a point that forbids killing, and the
// contact stops the beam instead. Then the hold is lifted and ordinary kills follow until the
// obstacle is tamed.
TEST_F(StepObstacleTest, AnUnkillablePointStopsTheObstacleAndRepeatedFailuresTameEveryObstacle) {
  switches->moreGuidePoints.setEnabled(true);
  switches->dontDieMoreThan3TimesPerLevel.setEnabled(true);
  switches->ik.setEnabled(true);
  StepObstacle& obstacle = addObstacle();
  // The count runs 1 for the contact at the point, 2 for the first kill and 3 for the second, so
  // the threshold is met exactly at the second kill.
  obstacle.excessiveKillsThreshold = 3;  // the contact that did not kill counts as a hit
  startLevel();
  updater->breakpoint = point;
  point->allowKilling = false;
  obstacle.handleContact(body, nullptr);
  EXPECT_FALSE(player->dead);
  EXPECT_FLOAT_EQ(beamUpdater->timeScale, 0.0f) << "stopped instead";

  updater->breakpoint = nullptr;
  // The stop left the scale at 0, so the beam is set going again by hand before the kills that
  // follow.
  beamUpdater->timeScale = 1.0f;
  EXPECT_TRUE(contactKills(obstacle));
  stepFrames(2);
  EXPECT_EQ(obstacle.getComponent<StopObstacleWhenHarmless>(), nullptr) << "one failure is not excessive";
  EXPECT_TRUE(contactKills(obstacle));
  stepFrames(2);
  EXPECT_FALSE(obstacle.allowKilling) << "tamed after the second";
}

// Expected pace for one placing of player and beam, worked out from the time the player still
// needs to the point's sliding start and the way the beam still has to its harmless time.
struct PaceCase {
  const char* name;
  float playerAt;     // seconds; the point's sliding start is 2.5 s
  float beamAt;       // normalised
  float harmlessTime;
  float timeScale;
};

class ObstaclePaceTest : public StepObstacleTest, public ::testing::WithParamInterface<PaceCase> {};

// Both timelines are placed by hand and the obstacle's update is called directly. No frame runs in
// between, so the pace is worked out from exactly the times in the row.
TEST_P(ObstaclePaceTest, ABeamTimedToAPointIsHarmlessWhenThePlayerGetsThere) {
  const PaceCase& c = GetParam();
  switches->moreLimbsOnParkour.setEnabled(true);
  StepObstacle& obstacle = addObstacle();
  obstacle.harmlessTime = c.harmlessTime;
  obstacle.stepPoint = point;
  startLevel();
  // With autoplay off, the beam's updater does not carry the beam away from the time set next.
  beamUpdater->autoplay = false;
  beamTimeline().setTime(c.beamAt, true, true);
  placeAt(c.playerAt);
  // Differs from the paces 0.5 and 1.0 expected of the first two rows, so an update that leaves
  // the scale alone can be told from one that sets it.
  beamUpdater->timeScale = 0.7f;
  obstacle.onUpdate();
  EXPECT_NEAR(beamUpdater->timeScale, c.timeScale, 1e-4f);
}

// First row: the player needs 2.5 - 1.5 = 1 s, the beam has 0.25 of 2 s, or 0.5 s, to go, so it
// runs at 0.5. Second: the player is 2.5 s away, longer than the 2 s loop, and the beam runs at 1.
// Third: only 0.005 s is left, which would ask for a scale of 100, so the preset 0.7 stays.
INSTANTIATE_TEST_SUITE_P(
    Pace, ObstaclePaceTest,
    ::testing::Values(PaceCase{"HarmlessWhenThePlayerArrives", 1.5f, 0.25f, 0.5f, 0.5f},
                      PaceCase{"AWholeLoopAwayKeepsItsOwnPace", 0.0f, 0.5f, 0.6f, 1.0f},
                      PaceCase{"APointTooCloseChangesNothing", 2.495f, 0.25f, 0.5f, 0.7f}),
    [](const ::testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });

// The point's flags are set by hand, so the obstacle's reaction is tested without playing the
// level up to a hold.
TEST_F(StepObstacleTest, ABeamSlowsWhileItsPointHoldsAndIsDisarmedAfterIt) {
  switches->moreLimbsOnParkour.setEnabled(true);
  StepObstacle& obstacle = addObstacle();
  obstacle.stepPoint = point;
  startLevel();
  point->active = true;
  stepFrames(1);
  EXPECT_FLOAT_EQ(beamUpdater->timeScale, obstacle.slowMoTimeScale);
  point->active = false;
  // Both flags matter: a point that is inactive and was active before has been passed, while one
  // that was never active is still to come.
  point->wasActiveBefore = true;
  stepFrames(2);
  EXPECT_FALSE(obstacle.allowKilling);
  stepSeconds(1.1f);
  EXPECT_NEAR(beamUpdater->timeScale, 1.0f, 1e-4f) << "back to its own pace over a second";
}

// The variation is the distance from perfectTime divided by toleranceTime: (0.55 - 0.5) / 0.2 =
// 0.25, and negative for an early kick. It scales forceVariation, which is added to perfectForce,
// so x becomes 2 * 0.25 = 0.5 while z, which has no variation, stays 8.
TEST_F(StepObstacleTest, ABallKickedLateOrEarlyIsPushedByTheVariation) {
  struct Case {
    float kickAt;  // normalised time of the ball's timeline
    float variation;
  };
  auto& ball = addObstacle<SoccerBallObstacle>();
  ball.perfectTime = 0.5f;
  ball.toleranceTime = 0.2f;
  ball.perfectForce = {0.0f, 4.0f, 8.0f};
  ball.forceVariation = {2.0f, 0.0f, 0.0f};
  startLevel();
  for (const Case& c : {Case{0.5f, 0.0f}, Case{0.55f, 0.25f}, Case{0.45f, -0.25f}}) {
    SCOPED_TRACE(c.kickAt);
    beamTimeline().setTime(c.kickAt, true, true);
    ball.handleContact(body, nullptr);
    ASSERT_TRUE(ball.kicked);
    EXPECT_FALSE(beamUpdater->autoplay);
    auto* kickedBody = ball.getComponent<engine::Rigidbody>();
    ASSERT_NE(kickedBody, nullptr);
    EXPECT_NEAR(kickedBody->velocity().x, 2.0f * c.variation, 1e-4f);
    EXPECT_NEAR(kickedBody->velocity().z, 8.0f, 1e-4f);
    // The resume ends the kick. After one more frame the ball has lost its rigidbody again, so
    // each case of the loop starts from an unkicked ball.
    player->resume();
    stepFrames(1);
    EXPECT_FALSE(ball.kicked) << "back on its animation after the resume";
    EXPECT_EQ(ball.getComponent<engine::Rigidbody>(), nullptr);
  }
}

// The first resume comes while the ball is inactive and must not reach it, or a log line with
// "inactive" would appear. The second, after it is switched on, puts it back.
TEST_F(StepObstacleTest, ABallSwitchedOffDoesNotHearTheResume) {
  auto& ball = addObstacle<SoccerBallObstacle>();
  startLevel();
  ball.handleContact(body, nullptr);
  ASSERT_TRUE(ball.kicked);
  ball.object().setActive(false);
  player->resume();
  stepFrames(1);
  EXPECT_FALSE(log.contains("inactive")) << "no routine is started on the switched-off ball";
  ball.object().setActive(true);
  player->resume();
  stepFrames(1);
  EXPECT_FALSE(ball.kicked) << "heard again once it is back";
}

TEST_F(StepObstacleTest, AProjectileAtFullAccuracyFliesWithExactlyItsForce) {
  auto& shot = makeObject("Shot");
  // Kept inactive until all references and the force are set, so the shot comes to life fully
  // configured.
  shot.setActive(false);
  // This local hides the fixture's body, the player's collider, for the rest of the test.
  auto* body = shot.addComponent<engine::Rigidbody>();
  // With gravity on, the frame stepped below would change the y velocity and the exact comparison
  // would fail.
  body->setUseGravity(false);
  auto* projectile = shot.addComponent<ProjectileShot>();
  projectile->shotTransform = body;
  projectile->shotOrigin = &makeObject("Origin").transform();
  projectile->force = {1.0f, 2.0f, 3.0f};
  shot.setActive(true);
  stepFrames(1);
  EXPECT_VEC3_NEAR(body->velocity(), engine::Vec3(1.0f, 2.0f, 3.0f));
  projectile->reset();
  EXPECT_TRUE(body->isKinematic());
  EXPECT_VEC3_NEAR(body->velocity(), engine::Vec3(0.0f));
}

// Runs the same meeting twice, and exactly one side dies in each round. The enemy fits a collision
// listener to its torso but not to the club, whose own StepObstacle already handles contacts.
TEST_F(StepObstacleTest, RunningIntoAnEnemyKillsTheEnemyOrThePlayer) {
  for (bool enemyKills : {false, true}) {
    SCOPED_TRACE(enemyKills ? "the enemy kills" : "the enemy dies");
    auto& enemyObject = makeObject("Enemy", &levelObject);
    // The enemy wakes only when switched on below, with its flag set and all its parts in place.
    enemyObject.setActive(false);
    auto* enemy = enemyObject.addComponent<EnemyCharacter>();
    enemy->killPlayerOnCollision = enemyKills;
    auto& torso = makeObject("Torso", &enemyObject);
    torso.transform().setPosition(root.transform().position() + engine::Vec3{0.0f, 1.5f, 0.0f});
    torso.addComponent<engine::SphereCollider>()->setRadius(0.25f);
    torso.addComponent<engine::Rigidbody>();
    auto& club = makeObject("Club", &enemyObject);
    club.addComponent<engine::Rigidbody>()->setIsKinematic(true);
    club.addComponent<StepObstacle>();
    // The level starts in the first round only; the second goes on in the running level.
    if (!timeline) startLevel();
    stepSeconds(0.6f);  // the player has not just died
    enemyObject.setActive(true);
    stepFrames(1);
    EXPECT_NE(torso.getComponent<OnPlayerCollision>(), nullptr);
    EXPECT_EQ(club.getComponent<OnPlayerCollision>(), nullptr) << "the obstacle kills by itself";
    stepFrames(40);
    EXPECT_EQ(player->dead, enemyKills);
    EXPECT_EQ(enemy->dead, !enemyKills);
    // Clears the rewind, revives the player and removes the enemy, so that the next round meets
    // only its own.
    if (auto* rewind = root.getComponent<TimelineProgressSlider>()) engine::destroyImmediate(rewind);
    player->resume();
    engine::destroyImmediate(&enemyObject);
  }
}

// A stream of two lines coming at the player, who stands at z 0.
class DancingStreamTest : public StepObstacleTest {
 protected:
  // The lines stand at z 1 and 2 and come on at 1 unit per second, so they reach the player after
  // 1 s and 2 s. The stream component is added once its lines exist.
  DancingStreamTest() {
    auto& streamObject = makeObject("Stream", &levelObject);
    for (float z : {1.0f, 2.0f}) {
      auto& line = makeObject("Line", &streamObject);
      line.transform().setPosition({0.0f, 0.0f, z});
      line.addComponent<DancingObstacleLine>();
      auto& shape = makeObject("Shape", &line);
      shape.addComponent<engine::BoxCollider>();
      shape.addComponent<engine::MeshRenderer>();
    }
    shadow = &makeObject("Shadow", &levelObject);
    stream = streamObject.addComponent<DancingObstacleStream>();
    stream->speed = {0.0f, 0.0f, -1.0f};
    stream->playerShadow = &shadow->transform();
  }
  // Valid only once the stream has made its container, which the test asserts right after
  // startLevel.
  engine::SceneObject& container() const { return *stream->colliderContainer; }

  engine::SceneObject* shadow = nullptr;
  DancingObstacleStream* stream = nullptr;
};

// Only the nearest line has a copy in the container. The copy keeps the collider, turned into a
// trigger, and drops the renderer, while the shadow hangs on the original line.
TEST_F(DancingStreamTest, TheNearestLineIsCopiedAsTriggersUntilNoLineIsLeft) {
  startLevel();
  ASSERT_TRUE(stream->colliderContainer);
  ASSERT_EQ(container().transform().childCount(), 1);
  engine::SceneObject& copy = container().transform().child(0)->object();
  ASSERT_NE(copy.getComponent<engine::BoxCollider>(), nullptr);
  EXPECT_TRUE(copy.getComponent<engine::BoxCollider>()->isTrigger());
  EXPECT_EQ(copy.getComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(shadow->transform().parent(), &stream->nextLine->transform());
  EXPECT_EQ(container().getComponents<TriggerEventOnCollision>().size(), 2u);

  // After 1.2 s the first line is at z -0.2, behind the player, and the second at 2 - 1.2 = 0.8
  // has taken over.
  stepSeconds(1.2f);
  EXPECT_NEAR(stream->nextLine->transform().position().z, 0.8f, 0.05f) << "the second line";
  // At 2.4 s the second line is at z -0.4. No next line remains, and the shadow is switched off.
  stepSeconds(1.2f);
  EXPECT_EQ(stream->nextLine.get(), nullptr);
  EXPECT_FALSE(shadow->activeSelf());
  stepSeconds(1.0f);  // moving on with no line left
  EXPECT_EQ(container().transform().childCount(), 0);
}

}  // namespace
}  // namespace vandoly
