/*
 * Tests how scene files become live scenes, both as a replacement at the next frame and as an
 * additive load spread over several frames. loadScene reads the file at once and returns whether
 * that worked, but the swap waits for stepFrames, so checks stand on both sides of that call.
 * Probe counters show which callbacks ran, and Ref values show which objects died. Failed loads
 * must leave the current scenes as they were.
 */
#include "engine/content/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/content/ContentTestTypes.h"

namespace engine::testing {
namespace {

class SceneLoaderTest : public ContentFixture {
 protected:
  SceneLoaderTest() {
    // In a scene file a reference starts with the name of a root object, so "#Level/Goal" goes
    // through the root Level. Manager comes before Level in the file, so its reference points
    // forward to an object listed later.
    write("scenes/Game.json", R"({"objects": [
        {"name": "Manager", "components": [{"type": "ContentHolder", "fields": {"other": "#Level/Goal", "model": "asset:Hat"}}]},
        {"name": "Level", "children": [{"name": "Goal", "components": [{"type": "ContentProbe", "fields": {"value": 5}}]}]},
        {"name": "Hidden", "active": false, "components": [{"type": "ContentProbe"}]}
    ]})");
    write("Hat.json", R"({"asset": "HatModel", "fields": {"id": "hat"}})");
  }

  // Returns the first root with this name, or null if there is none.
  static SceneObject* root(Scene& s, const std::string& name) {
    for (SceneObject* r : s.rootObjects())
      if (r->name() == name) return r;
    return nullptr;
  }
};

TEST_F(SceneLoaderTest, LoadingReplacesTheScenesAtTheNextFrameKeepingSurvivors) {
  SceneObject& loader = makeObject("Loader");
  Probe* survivor = loader.addComponent<Probe>();
  loader.keepAcrossSceneLoads();
  // Held as a Ref because it reads as null once the object is destroyed, where a raw pointer would
  // dangle.
  Ref<SceneObject> old = &makeObject("OldLevel");

  ASSERT_TRUE(SceneLoader::loadScene("Game"));
  // Nothing changes until the next frame starts.
  EXPECT_TRUE(old);
  EXPECT_EQ(world.activeScene()->name(), "Test");

  stepFrames(1);
  EXPECT_FALSE(old);
  Scene* game = world.activeScene();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->name(), "Game");
  ASSERT_EQ(game->rootCount(), 3);
  SceneObject* manager = root(*game, "Manager");
  SceneObject* goal = root(*game, "Level")->children()[0].get();
  EXPECT_EQ(manager->getComponent<Holder>()->other.get(), goal);
  // The asset that the scene refers to was activated once during the load.
  EXPECT_EQ(manager->getComponent<Holder>()->model->activations, 1);
  Probe* probe = goal->getComponent<Probe>();
  EXPECT_EQ(probe->value, 5);
  EXPECT_EQ(probe->created, 1);
  EXPECT_EQ(probe->started, 1);
  // The new objects are swapped in at the start of the frame, so that same frame already creates,
  // starts and updates them once.
  EXPECT_EQ(probe->updates, 1);
  // Hidden is inactive in the file, so its probe exists but has not been created in the lifecycle
  // sense.
  EXPECT_EQ(root(*game, "Hidden")->getComponent<Probe>()->created, 0);

  EXPECT_EQ(loader.scene(), &world.persistentScene());
  EXPECT_EQ(survivor->created, 1);
  EXPECT_EQ(world.scenes().size(), 2u);
  // Finds the survivor and the one on Goal; the probe on the inactive Hidden is not counted.
  EXPECT_EQ(findObjectsOfType<Probe>().size(), 2u);

  // Loading the same scene again gives fresh objects; the survivor stays.
  Ref<Probe> firstGoal = probe;
  ASSERT_TRUE(SceneLoader::loadScene("Game"));
  stepFrames(1);
  EXPECT_FALSE(firstGoal);
  EXPECT_EQ(world.activeScene()->rootCount(), 3);
  // One update for each of the two frames stepped, so neither scene change interrupted or
  // restarted it.
  EXPECT_EQ(survivor->updates, 2);
}

TEST_F(SceneLoaderTest, AMissingOrBrokenSceneChangesNothing) {
  // The file is valid JSON, but no root is named B, so the failure only appears when references
  // are resolved.
  write("scenes/Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "ContentHolder", "fields": {"other": "#B"}}]}]})");
  write("scenes/NotAScene.json", R"({"name": "Template"})");
  Ref<SceneObject> current = &makeObject("Current");
  EXPECT_FALSE(SceneLoader::loadScene("Missing"));
  EXPECT_TRUE(log.contains(file("scenes/Missing.json") + ": no such scene \"Missing\""));
  EXPECT_FALSE(SceneLoader::loadScene("Broken"));
  EXPECT_TRUE(log.contains(file("scenes/Broken.json") +
                           ", object \"A\", field \"ContentHolder.other\": no root object named \"B\""));
  EXPECT_FALSE(SceneLoader::loadScene("NotAScene"));
  // The path leads to Hat.json, which exists but lies outside the scenes folder and holds an
  // asset.
  EXPECT_FALSE(SceneLoader::loadScene("../Hat"));
  // A frame has to pass before the checks, because a wrongly queued scene change would only take
  // effect here.
  stepFrames(1);
  EXPECT_TRUE(current);
  EXPECT_EQ(world.activeScene(), &scene);
  // One recorded error for each of the four refused loads.
  EXPECT_EQ(library().errors().size(), 4u);
}

TEST_F(SceneLoaderTest, AnAdditiveBackgroundLoadJoinsTheLoadedScenesWithProgress) {
  // A small budget makes the load of four objects span several frames, so that the steps between
  // can be observed.
  library().objectsPerFrame = 2;
  SceneObject& here = makeObject("Here");
  auto load = SceneLoader::loadSceneAdditiveAsync("Game");
  Scene* completedWith = nullptr;
  load->onCompleted([&](SceneLoadRequest& r) { completedWith = r.scene(); });
  std::vector<float> progress;
  // The cap of ten frames ends the loop if the load never finishes, so the test fails instead of
  // hanging.
  while (!load->isDone() && progress.size() < 10) {
    stepFrames(1);
    progress.push_back(load->progress());
    if (!load->isDone()) {
      // Objects built so far must stay out of searches until the whole scene is handed over.
      EXPECT_EQ(findObjectsOfType<Holder>().size(), 0u);
    }
  }
  // Four objects, two a frame: parse, two, then two more with the fields and the hand-over.
  EXPECT_EQ(progress, (std::vector<float>{0.1f, 0.5f, 1.0f}));
  ASSERT_NE(completedWith, nullptr);
  EXPECT_EQ(completedWith, load->scene());
  EXPECT_EQ(completedWith->name(), "Game");
  // An additive load leaves the active scene alone, unlike loadScene.
  EXPECT_EQ(world.activeScene(), &scene);
  EXPECT_EQ(here.scene(), &scene);
  EXPECT_EQ(findObjectsOfType<Holder>().size(), 1u);
  // The handed-over probe gets its start callback by the end of one further frame.
  stepFrames(1);
  EXPECT_EQ(findObjectOfType<Probe>()->started, 1);
}

TEST_F(SceneLoaderTest, ABrokenAdditiveLoadEndsFailedWithoutAScene) {
  // The object has no name, so the message below calls it "GameObject", and an empty array stands
  // where an integer is needed.
  write("scenes/Broken.json", R"({"objects": [{"components": [{"type": "ContentProbe", "fields": {"value": []}}]}]})");
  auto load = SceneLoader::loadSceneAdditiveAsync("Broken");
  auto missing = SceneLoader::loadSceneAdditiveAsync("Missing");
  // Both requests run side by side, and a failure also counts as done. The error is read from the
  // request, as nothing is thrown.
  stepFrames(3);
  ASSERT_TRUE(load->isDone() && missing->isDone());
  EXPECT_EQ(load->scene(), nullptr);
  EXPECT_EQ(load->error(), file("scenes/Broken.json") +
                               ", object \"GameObject\", field \"ContentProbe.value\": expected an integer, found array []");
  EXPECT_TRUE(missing->failed());
  EXPECT_EQ(world.scenes().size(), 1u);
}

}  // namespace
}  // namespace engine::testing
