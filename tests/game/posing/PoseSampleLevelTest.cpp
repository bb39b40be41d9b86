// The sample posing level from its content file: the player's run stops at
// a real IK step point whose guide points, snapshots, planes and progress
// are generated from the step animation; a scripted finger through the
// level's touch source raises both hands into the target pose.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/TemplateReferences.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/CachedPoseLevelGenerator.h"
#include "game/posing/CancelOverlapingGuidePoints.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKGuidePointTouchPlaneConfigurator.h"
#include "game/posing/IKProgressProvider.h"
#include "game/posing/IKStepPoint.h"
#include "game/posing/IKStepPointAccumulatedProgressProviderConditionConfiguration.h"
#include "game/posing/PoseGenerationObjectProvider.h"
#include "game/posing/PoseLevelGenerator.h"
#include "game/posing/SwipeDetector.h"
#include "game/timeline/ProgressProviderContainer.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/Timeline.h"
#include "tests/game/posing/HookRecorder.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/AllocationCount.h"

namespace vandoly {
namespace {

using engine::BipedEffector;

using testing::HookRecorder;

// Registered so that the level template's copy carries it.
const engine::TypeRegistration<HookRecorder, IKStepPointConfiguration> hookRecorderType("PoseSampleHookRecorder",
                                                                                       [](auto&) {});

// Plays a whole posing level headlessly and checks it stage by stage. loadLevel() instantiates the
// level from its template, runs one frame and refills the pointers the tests share, so a pointer
// copied before a reload must not be used after it. Tests then step frames until the step point
// raises slidersPreCreated (pose content built) and later slidersCreated (inputs ready), driven by
// the finger script, by autoplay or by a forced completion. Templates are edited in place, and
// such an edit reaches only the levels instantiated after it.
class PoseSampleLevelTest : public testing::StickFigureScene {
 protected:
  PoseSampleLevelTest() : switches(makeObject("Switches")) {
    engine::Screen::reset();
    // Keeps saved preferences in memory, so no level index or setting from the disk leaks into a
    // test.
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    switches->ik.setEnabled(true);
    camera = addMainCamera();
    engine::instantiate(loadTemplate("UI/GameplayUI"));  // the HUD draws the guide points' circles
    auto& managerObject = makeObject("GameManager");
    references = managerObject.addComponent<TemplateReferences>();
    // An empty effector list gives one guide point per template listed here, which is where the
    // expected counts of 4 in later tests come from.
    for (const char* e : {"LeftHand", "RightHand", "LeftFoot", "RightFoot"})
      references->guidePointsTouchPlanes.emplace_back(&loadTemplate(std::string("Posing/GuidePoints/TouchPlanes/") + e));
    manager = managerObject.addComponent<GameManager>();
    manager->templateReferences = references;
    manager->levelIndex = 1;
    // Comes last because it already runs a frame: the camera, the HUD, the template references and
    // the level index have to be in place by then.
    loadLevel();
  }
  // Instance is static and outlives the fixture, so it is cleared here, before the base class's
  // destructor runs.
  ~PoseSampleLevelTest() override { GameManager::Instance = nullptr; }

  // Replaces the current level, if there is one, with a fresh copy. The old level is destroyed
  // immediately rather than at the end of a frame, so the two never run side by side. Switches,
  // references and template fields that a test wants to vary must be set before this call.
  void loadLevel() {
    if (level) engine::destroyImmediate(&level->object());
    engine::SceneObject& levelTemplate = loadTemplate("Levels/PoseSampleLevel");
    engine::SceneObject& pointTemplate = stepPointTemplate();
    // A test may load the level again from the same template. The check keeps the template at one
    // recorder, so each copied step point has exactly one list of calls.
    if (!pointTemplate.getComponent<HookRecorder>()) pointTemplate.addComponent<HookRecorder>();
    level = engine::instantiate(levelTemplate)->getComponent<StepRunnerLevel>();
    // The pointers below are read after the level's first frame, so tests begin with that frame
    // already behind them.
    stepFrames(1);
    point = level->object().getComponentInChildren<IKStepPoint>();
    timeline = level->player->updater->timeline();
    ik = level->object().getComponentInChildren<engine::BipedIK>();
  }

  // Tests `done` before each frame, so it steps no frame at all when the condition already holds.
  // Reaching the limit is silent: a caller that depends on the condition has to assert it
  // afterwards, as the tests do.
  void stepUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int n = 0; n < limit && !done(); ++n) stepFrames(1);
  }
  // The step point inside the level template, not the one in the running level. The path is
  // dereferenced unchecked, so it must match the object names in the level's content.
  engine::SceneObject& stepPointTemplate() {
    return loadTemplate("Levels/PoseSampleLevel").transform().find("Player/ArmsOut/ArmsOutStepPoint")->object();
  }
  void playScript() {
    world.system<engine::InputSystem>().play(
        engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/PoseSample.txt"));
  }
  HookRecorder& recorder() { return *point->getComponent<HookRecorder>(); }
  // Keeps the order of the list, so comparing the result also checks which guide point comes
  // first.
  static std::vector<std::string> namesOf(const std::vector<engine::Ref<IKGuidePoint>>& points) {
    std::vector<std::string> names;
    for (const auto& p : points) names.push_back(p->object().name());
    return names;
  }

  testing::DormantSwitches switches;
  engine::Camera* camera = nullptr;
  GameManager* manager = nullptr;
  TemplateReferences* references = nullptr;
  // Not owned, and replaced together by loadLevel(). The step point, the timeline and the IK all
  // belong to the level instance that `level` points to.
  StepRunnerLevel* level = nullptr;
  IKStepPoint* point = nullptr;
  Timeline* timeline = nullptr;
  engine::BipedIK* ik = nullptr;
};

// Stops at the first stage, when the content exists but the run hasn't reached the sliding start.
// Everything checked here is made by the step point during play rather than read from the level
// file.
TEST_F(PoseSampleLevelTest, TheLeadUpGeneratesThePoseContentUnderTheStepPoint) {
  ASSERT_NE(point, nullptr);
  playScript();
  stepUntil([&] { return point->slidersPreCreated; }, 200);
  ASSERT_TRUE(point->slidersPreCreated);
  EXPECT_TRUE(point->isActive());
  // Global time 1.0 is where the run is held for the sliding, as the next test shows, so a smaller
  // value means the content was ready early.
  EXPECT_LT(timeline->getGlobalTime(), 1.0f) << "built during the lead-up, before the sliding start";

  ASSERT_NE(point->guidePointsContainer, nullptr);
  engine::Transform& container = point->guidePointsContainer->transform();
  EXPECT_EQ(point->guidePointsContainer->name(), "Generated for: StickFigure");
  EXPECT_EQ(container.parent(), &point->transform());
  EXPECT_TRUE(point->guidePointsContainer->activeSelf());
  // Other tests rely on this order: index 0 is the left hand and index 1 the right.
  EXPECT_EQ(namesOf(point->guidePoints), (std::vector<std::string>{"LeftHand Guide Point", "RightHand Guide Point"}));
  EXPECT_NE(point->guidePointsContainer->getComponent<CancelOverlapingGuidePoints>(), nullptr);
  EXPECT_EQ(point->guidePointsContainer->getComponent<SwipeDetector>(), nullptr) << "two guide points";

  // The step point holds its provider through a more general type. The cast yields null for any
  // other kind, and the assert stops the test before it is dereferenced.
  auto* progress = dynamic_cast<IKProgressProvider*>(point->progressProvider.get());
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->object().name(), "IKProgressProvider");
  EXPECT_EQ(progress->transform().parent(), &container);
  EXPECT_EQ(point->guidePointsContainer->getComponent<ProgressProviderContainer>()->progressProvider.get(), progress);
  EXPECT_EQ(progress->types, (std::vector<BipedEffector>{BipedEffector::LeftHand, BipedEffector::RightHand}));
  EXPECT_TRUE(progress->measureUsingCrossLine);
  EXPECT_FALSE(progress->object().activeSelf()) << "the progress waits for the first touch";
  EXPECT_NE(container.find("IKProgressProvider/Target Orientation"), nullptr);
  // The absence checks below come a frame after the generation, so that a removal which only takes
  // effect at the end of a frame has happened too.
  stepFrames(1);
  EXPECT_EQ(container.find("Original Orientation"), nullptr) << "the origin snapshot lives only during the generation";
  EXPECT_EQ(point->guidePointsContainer->getComponent<IKGuidePointTouchPlaneConfigurator>(), nullptr);
  EXPECT_EQ(point->transform().find("PoseTargetTransform") != nullptr, true);
  // No "postconfigure" yet: at this stage the hooks have run only as far as the generation.
  EXPECT_EQ(recorder().calls, (std::vector<std::string>{"preconfigure", "configure"}));
}

// Follows one script through to the win: the run is held at 1.0, the right hand completes while
// the left is still open, then the left completes, the step ends and the level finishes.
TEST_F(PoseSampleLevelTest, AScriptedFingerPosesBothHandsAndTheRunGoesOnToTheWin) {
  ASSERT_NE(point, nullptr);
  playScript();
  stepUntil([&] { return point->slidersCreated; }, 200);
  ASSERT_TRUE(point->slidersCreated) << "the sliding start creates the inputs";
  // Gives the IK weight time to fade in. The time check after it shows that the run doesn't creep
  // forward meanwhile, since no hand has made progress yet.
  stepSeconds(0.3f);
  EXPECT_NEAR(timeline->getGlobalTime(), 1.0f, 1e-4f) << "held at the sliding start";
  EXPECT_FLOAT_EQ(ik->positionWeight(), 1.0f) << "faded in";
  IKGuidePoint& left = *point->guidePoints[0];
  IKGuidePoint& right = *point->guidePoints[1];

  // The script raises the right hand first. Stopping on the frame where it completes catches the
  // state between the hands, with one point done and the step still active.
  stepUntil([&] { return right.autocompleted; }, 200);
  ASSERT_TRUE(right.autocompleted) << "the right hand reached its target and the finger lifted";
  EXPECT_FALSE(left.autocompleted);
  EXPECT_TRUE(point->isActive());
  // One finished hand out of two takes the run past the hold at 1.0 but not to the end of the
  // pose, hence a range instead of an exact time.
  EXPECT_GT(timeline->getGlobalTime(), 1.2f) << "the pose progress moved the run along";
  EXPECT_LT(timeline->getGlobalTime(), 1.6f);

  // The step stays active until the left hand is done as well, so its end is the signal to check
  // both.
  stepUntil([&] { return !point->isActive(); }, 200);
  EXPECT_TRUE(left.autocompleted);
  EXPECT_FALSE(point->isActive()) << "every guide point autocompleted completes the step";
  EXPECT_EQ(recorder().calls, (std::vector<std::string>{"preconfigure", "configure", "postconfigure"}));
  stepUntil([&] { return level->finished; }, 400);
  EXPECT_TRUE(level->finished);
  EXPECT_FLOAT_EQ(timeline->time, 1.0f);
  // The index has moved on to 1 by the time the level is finished.
  EXPECT_EQ(point->index, 1);
}

// Resets the point once its inputs exist, rewinds the run and lets it arrive again. Identity is
// what counts: the same container and the same guide point objects must come back, not
// equal-looking new ones.
TEST_F(PoseSampleLevelTest, ASecondActivationAfterAResetReusesTheGeneratedContent) {
  ASSERT_NE(point, nullptr);
  playScript();
  stepUntil([&] { return point->slidersCreated; }, 200);
  ASSERT_TRUE(point->slidersCreated);
  engine::SceneObject* container = point->guidePointsContainer.get();
  // A copy, not a reference, so that the later comparison is against the first pass even if the
  // point's own list is emptied and refilled.
  const std::vector<engine::Ref<IKGuidePoint>> first = point->guidePoints;

  // Set before reset(), because it is the reset that has to take it into account. Without it the
  // point could still count as already activated and be passed over on the second approach.
  point->forceResetWasActive = true;
  EXPECT_TRUE(point->reset());
  EXPECT_FALSE(container->activeSelf());
  EXPECT_FALSE(point->slidersPreCreated);
  // wasActive() is read only after this wait, not straight after the reset.
  stepSeconds(1.1f);
  EXPECT_FALSE(point->wasActive()) << "forceResetWasActive lets it activate again";
  // Takes the run back to the start so that it approaches the step point a second time. Autoplay
  // moves it from there, so the second approach doesn't depend on the finger script.
  timeline->setTime(0.0f, false, true);
  level->player->updater->autoplay = true;
  stepUntil([&] { return point->slidersPreCreated; }, 400);
  ASSERT_TRUE(point->slidersPreCreated);

  EXPECT_EQ(point->guidePointsContainer.get(), container);
  EXPECT_TRUE(container->activeSelf());
  EXPECT_EQ(point->guidePoints, first);
  // Searching below the whole step point, not just the known container, would also reveal a second
  // set generated next to the first.
  std::vector<IKGuidePoint*> all;
  TransformUtils::findAll<IKGuidePoint>(point->transform(), all, 10, true);
  EXPECT_EQ(all.size(), 2u) << "no second set of guide points";
  EXPECT_EQ(point->object().getComponents<PoseLevelGenerator>().size(), 1u);
  std::vector<ProgressProviderContainer*> containers;
  TransformUtils::findAll<ProgressProviderContainer>(point->transform(), containers, 10, true);
  EXPECT_EQ(containers.size(), 1u);
  stepUntil([&] { return point->slidersCreated; }, 400);
  stepFrames(2);
  // "cleanup" marks the reset between the passes. No second "preconfigure" or "configure" follows
  // it, because the second pass found its content already there.
  EXPECT_EQ(recorder().calls,
            (std::vector<std::string>{"preconfigure", "configure", "cleanup", "postconfigure"}))
      << "configure ran only in the pass that generated";
}

// The prepared objects of a provider template, as a level editor would lay
// them out: an inactive container with the touch arbitration, the progress
// container, the progress object and the plane configurator, and the two
// snapshot objects.
engine::SceneObject& preparedObjects(engine::SceneObject& root) {
  // The provider only refers to the objects, so each one is created and placed first and handed
  // over at the end.
  auto* provider = root.addComponent<PoseGenerationObjectProvider>();
  engine::SceneObject* container = engine::SceneObject::create("Prepared Container", &root.transform());
  // Switched off before its components are added, so none of them starts while the references are
  // still being set.
  container->setActive(false);
  container->addComponent<CancelOverlapingGuidePoints>();
  engine::SceneObject* progress = engine::SceneObject::create("Prepared Progress", &container->transform());
  auto* measured = progress->addComponent<IKProgressProvider>();
  container->addComponent<ProgressProviderContainer>()->progressProvider = measured;
  // Sits under the progress object, just as the generated "Target Orientation" does, while the
  // origin snapshot below hangs from the root, outside the container.
  engine::SceneObject* target = engine::SceneObject::create("Prepared Target", &progress->transform());
  target->addComponent<IKBoneOrientationCache>();
  engine::SceneObject* origin = engine::SceneObject::create("Prepared Origin", &root.transform());
  origin->addComponent<IKBoneOrientationCache>();
  provider->generatedContainer = container;
  provider->progressProviderSceneObject = progress;
  provider->targetOrientationCacheSceneObject = target;
  provider->originalOrientationCacheSceneObject = origin;
  provider->touchPlaneConfigurator = container->addComponent<IKGuidePointTouchPlaneConfigurator>();
  return root;
}

TEST_F(PoseSampleLevelTest, WithPreCreatedStepsThePreparedObjectsAreUsedAndOnlyWantedPointsWake) {
  // The switch and the provider template must both be set before loadLevel(). The level the
  // constructor loaded knew neither, so it is thrown away and loaded again.
  switches->preCreateIkSteps.setEnabled(true);
  engine::SceneObject& templateRoot = makeObject("Provider Template");
  references->cachedGenerationObjectProvider = &preparedObjects(templateRoot);
  loadLevel();
  stepFrames(1);
  auto* provider = point->object().getComponentInChildren<PoseGenerationObjectProvider>(true);
  ASSERT_NE(provider, nullptr) << "copied under the point at the end of the first frame";
  // One sleeping guide point for each of the four templates, although this step wants only the two
  // hands. The later name check shows that only those two end up in the step point's list.
  EXPECT_EQ(provider->guidePoints.size(), 4u) << "every touch-plane template, asleep";

  playScript();
  stepUntil([&] { return point->slidersPreCreated; }, 200);
  ASSERT_TRUE(point->slidersPreCreated);
  // The container is the one belonging to the copy under the step point. Together with the missing
  // "Generated for" object, this shows that nothing was generated beside it.
  EXPECT_EQ(point->guidePointsContainer.get(), provider->generatedContainer.get());
  EXPECT_EQ(point->transform().find("Generated for: StickFigure"), nullptr);
  EXPECT_EQ(namesOf(point->guidePoints), (std::vector<std::string>{"LeftHand Guide Point", "RightHand Guide Point"}));
  EXPECT_EQ(point->progressProvider->object().name(), "Prepared Progress");
  std::vector<ProgressProviderContainer*> containers;
  TransformUtils::findAll<ProgressProviderContainer>(point->transform(), containers, 10, true);
  EXPECT_EQ(containers.size(), 1u);
}

// Runs the generator by hand on objects wired in advance, without activating a step. The four
// cached references point to the same objects as the provider's, so the results can be read back
// through the provider.
TEST_F(PoseSampleLevelTest, TheAuthoringGeneratorFillsThePreparedObjectsAndKeepsThem) {
  engine::SceneObject& prepared = preparedObjects(makeObject("Prepared", &level->object()));
  auto* provider = prepared.getComponent<PoseGenerationObjectProvider>();
  auto* generator = makeObject("Authoring", &level->object()).addComponent<CachedPoseLevelGenerator>();
  generator->cachedGeneratedContainer = provider->generatedContainer;
  generator->cachedTargetOrientationCacheSceneObject = provider->targetOrientationCacheSceneObject;
  generator->cachedOriginalOrientationCacheSceneObject = provider->originalOrientationCacheSceneObject;
  generator->cachedProgressProviderSceneObject = provider->progressProviderSceneObject;
  generator->step = point->step;
  generator->ik = ik;
  generator->types = {BipedEffector::RightHand};
  generator->targetPoseNormalizedTime = point->stepTime;
  // The checks after generate() run without a frame in between, so the generation has to be
  // finished when the call returns.
  generator->avoidWaiting = true;
  for (const auto& t : references->guidePointsTouchPlanes) generator->templateGuidePoints.emplace_back(t->getComponent<IKGuidePoint>());
  generator->generate();

  engine::SceneObject& container = *provider->generatedContainer;
  // The container started under "Prepared" and has been moved under the generator, still inactive.
  EXPECT_EQ(container.transform().parent(), &generator->transform());
  EXPECT_FALSE(container.activeSelf());
  EXPECT_NE(container.transform().find("RightHand Guide Point"), nullptr);
  EXPECT_EQ(container.transform().find("LeftHand Guide Point"), nullptr);
  // A destroy requested during the generation would take effect by the end of this frame, so the
  // references are tested only after it.
  stepFrames(1);
  EXPECT_TRUE(provider->originalOrientationCacheSceneObject) << "nothing is destroyed";
  EXPECT_NE(container.getComponent<IKGuidePointTouchPlaneConfigurator>(), nullptr);
  auto* progress = provider->progressProviderSceneObject->getComponent<IKProgressProvider>();
  EXPECT_EQ(progress->types, generator->types);
  EXPECT_TRUE(progress->autoAssignToParentCompositeProvider);
  EXPECT_TRUE(ik->enabled());
}

TEST_F(PoseSampleLevelTest, TheEffectorListChoosesTheGuidePointsAndALoneOneGetsASwipeDetector) {
  struct Case {
    std::vector<BipedEffector> overrideTypes;
    size_t guidePoints;
    bool swipeDetector;
  };
  // The expected count is the length of the list, except that an empty list stands for all four
  // templates. Only the case with a single point expects a swipe detector.
  const std::vector<Case> cases = {
      {{}, 4, false},  // every template
      {{BipedEffector::RightHand}, 1, true},
      {{BipedEffector::LeftFoot, BipedEffector::RightHand}, 2, false},
  };
  for (const Case& c : cases) {
    // Written to the template so that the next loadLevel() copies it. Each case overwrites the
    // list of the one before.
    stepPointTemplate().getComponent<IKStepPoint>()->overrideTypes = c.overrideTypes;
    loadLevel();
    // No script is played here, so autoplay has to bring the run to the step point.
    level->player->updater->autoplay = true;
    stepUntil([&] { return point->slidersPreCreated; }, 400);
    ASSERT_TRUE(point->slidersPreCreated);
    EXPECT_EQ(point->guidePoints.size(), c.guidePoints);
    auto* progress = dynamic_cast<IKProgressProvider*>(point->progressProvider.get());
    ASSERT_NE(progress, nullptr);
    // The progress provider keeps the list as given, order included; for the first case it stays
    // empty instead of being expanded to four effectors.
    EXPECT_EQ(progress->types, c.overrideTypes);
    auto* detector = point->guidePointsContainer->getComponent<SwipeDetector>();
    ASSERT_EQ(detector != nullptr, c.swipeDetector) << c.guidePoints << " guide points";
    if (!detector) continue;
    // The detector listens on the touch plane of the lone guide point, not on one of its own.
    EXPECT_EQ(detector->touchPlane.get(), point->guidePoints[0]->touchPlane.get());
    EXPECT_TRUE(detector->advanceOnSlightProgressChange) << "no enemies to attack";
  }
}

// Forces the completion in the gap between the two stages, when the content exists but the inputs
// don't. forceDeactivate() has to create them within the call, and the reset that follows must end
// any attempt still pending.
TEST_F(PoseSampleLevelTest, ForcedCompletionBeforeTheInputsStopsRetryingOnceReset) {
  ASSERT_NE(point, nullptr);
  playScript();
  stepUntil([&] { return point->slidersPreCreated; }, 200);
  ASSERT_FALSE(point->slidersCreated);
  point->forceDeactivate();
  EXPECT_TRUE(point->slidersCreated) << "the inputs are created first";
  point->reset();
  // Long enough for a pending retry to run and raise slidersCreated again, which the next check
  // would catch.
  stepSeconds(0.5f);
  EXPECT_FALSE(point->slidersCreated) << "no retry rebuilds the inputs of a reset point";
  EXPECT_FALSE(point->touchRecognized);
}

TEST_F(PoseSampleLevelTest, ForcedCompletionRetriesUntilTheInputsExistAndCompletes) {
  ASSERT_NE(point, nullptr);
  // The level's summed-movement condition would hold every autocompletion back, the forced ones too.
  point->getComponent<IKStepPointAccumulatedProgressProviderConditionConfiguration>()->setEnabled(false);
  playScript();
  stepUntil([&] { return point->slidersPreCreated; }, 200);
  stepFrames(4);  // the guide points initialise
  point->forceDeactivate();
  // The completion may take several attempts, so the step is given up to 60 frames to end instead
  // of being checked right after the call.
  stepUntil([&] { return !point->isActive(); }, 60);
  EXPECT_FALSE(point->isActive());
  for (const auto& p : point->guidePoints) EXPECT_TRUE(p->autocompleted) << p->object().name();
}

TEST_F(PoseSampleLevelTest, ASteadyFrameOfThePoseUnderTheFingerAllocatesNothing) {
  ASSERT_NE(point, nullptr);
  playScript();
  stepUntil([&] { return point->slidersCreated; }, 200);
  ASSERT_TRUE(point->slidersCreated);
  // Creating the inputs and fading in the IK may allocate, so counting starts only once both are
  // over.
  stepSeconds(0.3f);
  engine::testing::AllocationCount allocations;
  stepFrames(10);
  EXPECT_EQ(allocations.count(), 0) << allocations.places();
  // Shows that the ten counted frames were posing frames. Had the right hand already completed,
  // the count would say nothing about a drag.
  EXPECT_FALSE(point->guidePoints[1]->autocompleted) << "the finger is still posing";
}

}  // namespace
}  // namespace vandoly
