/*
 * Follows content files from disk to live objects: templates and assets cached by path, clones
 * placed in a scene, background loads and decoders for other file kinds. Tests write small files
 * into the fixture's folder, load them and compare pointers, which tells a shared object from a
 * second copy. The counters in Probe and HatModel show whether callbacks ran, and so whether a
 * template stayed dormant or an asset was activated. Background loads move on as the test steps
 * frames, and their result enters the cache when they are done.
 */
#include "engine/content/ContentLibrary.h"

#include <gtest/gtest.h>

#include "engine/content/ContentFiles.h"
#include "engine/content/ResourceFileLoaders.h"
#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/content/ContentTestTypes.h"

namespace engine::testing {
namespace {

class ContentLibraryTest : public ContentFixture {
 protected:
  // The counter is static and would otherwise carry over from an earlier test.
  ContentLibraryTest() { HatModel::liveActivations = 0; }
};

// The root refers to its child twice with the same text, once as an object and once as a
// component, and the field's type decides which is meant. It also needs the asset Hat, so tests
// that load the door write Hat.json too.
const char* const kDoor = R"({
  "name": "Door",
  "active": true,
  "components": [{"type": "ContentHolder", "fields": {"other": "#Hinge", "probe": "#Hinge", "model": "asset:Hat"}}],
  "children": [{"name": "Hinge", "transform": {"position": [0, 1, 0]},
                "components": [{"type": "ContentProbe", "fields": {"value": 3}}]}]
})";

TEST_F(ContentLibraryTest, ATemplateIsLoadedOnceOutsideAnySceneWithoutCallbacks) {
  write("Hat.json", R"({"asset": "HatModel", "fields": {"id": "hat"}})");
  write("Door.json", kDoor);
  auto* door = Resources::load<SceneObject>("Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(Resources::load<SceneObject>("Door"), door);
  EXPECT_EQ(door->scene(), nullptr);
  auto* probe = door->children()[0]->getComponent<Probe>();
  EXPECT_EQ(probe->created, 0);
  // Frames pass to show that the template is not merely waiting for its callbacks: being in no
  // scene, it gets neither created nor updated.
  stepFrames(2);
  EXPECT_EQ(probe->created, 0);
  EXPECT_EQ(probe->updates, 0);
  // A component of the root is found by its type.
  EXPECT_EQ(Resources::load<Holder>("Door"), door->getComponent<Holder>());
  // The probe sits on the hinge, and a load by component type looks at the root alone, so this
  // gives null and a log entry.
  EXPECT_EQ(Resources::load<Probe>("Door"), nullptr);
  EXPECT_TRUE(log.contains("Resource \"Door\" is not a ContentProbe"));
}

TEST_F(ContentLibraryTest, InstantiatingALoadedTemplateClonesItIntoTheScene) {
  write("Hat.json", R"({"asset": "HatModel", "fields": {"id": "hat"}})");
  write("Door.json", kDoor);
  auto* door = Resources::load<SceneObject>("Door");
  ASSERT_NE(door, nullptr);
  SceneObject* copy = instantiate(*door);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Door(Clone)");
  EXPECT_EQ(copy->scene(), &scene);
  auto* holder = copy->getComponent<Holder>();
  SceneObject& hinge = *copy->children()[0];
  // Inside references move to the copy; the shared asset stays shared.
  EXPECT_EQ(holder->other.get(), &hinge);
  EXPECT_EQ(holder->probe.get(), hinge.getComponent<Probe>());
  EXPECT_EQ(holder->model.get(), door->getComponent<Holder>()->model.get());
  EXPECT_EQ(hinge.getComponent<Probe>()->value, 3);
  EXPECT_EQ(hinge.transform().localPosition(), Vec3(0, 1, 0));
  // The created callback has run by the time instantiate() returns, while started waits for the
  // next frame.
  EXPECT_EQ(hinge.getComponent<Probe>()->created, 1);
  stepFrames(1);
  EXPECT_EQ(hinge.getComponent<Probe>()->started, 1);

  // The template stays mutable: later copies see the change, earlier ones don't.
  door->children()[0]->getComponent<Probe>()->value = 9;
  EXPECT_EQ(instantiate(*door)->children()[0]->getComponent<Probe>()->value, 9);
  EXPECT_EQ(hinge.getComponent<Probe>()->value, 3);
  // Two clones later, the template itself has still had no callback.
  EXPECT_EQ(door->children()[0]->getComponent<Probe>()->created, 0);
}

TEST_F(ContentLibraryTest, AssetsAreSharedAndActivatedOnceAfterTheirLoad) {
  write("Hat.json", R"({"asset": "HatModel", "fields": {"id": "hat", "price": 4}})");
  write("Door.json", kDoor);
  write("Gate.json", R"({"components": [{"type": "ContentHolder", "fields": {"model": "asset:Hat"}}]})");
  auto* door = Resources::load<Holder>("Door");
  auto* gate = Resources::load<Holder>("Gate");
  ASSERT_TRUE(door && gate);
  // Two templates that name the same asset path get one object, and so does a direct load. It is
  // activated once however many refer to it.
  EXPECT_EQ(door->model.get(), gate->model.get());
  EXPECT_EQ(Resources::load<HatModel>("Hat"), door->model.get());
  EXPECT_EQ(door->model->price, 4);
  EXPECT_EQ(door->model->activations, 1);
  // A Ref doesn't keep its target alive. After clear() the handles taken here read null instead of
  // dangling, so holders of a Ref must expect null.
  Ref<HatModel> kept = door->model;
  Ref<Holder> keptDoor = door;
  library().clear();
  EXPECT_EQ(HatModel::liveActivations, 0);
  EXPECT_EQ(library().cached("Hat"), nullptr);
  EXPECT_EQ(kept.get(), nullptr);
  EXPECT_EQ(keptDoor.get(), nullptr);
}

TEST_F(ContentLibraryTest, AssetsAndTemplatesMayReferToEachOtherInACircle) {
  // Two circles run through Pumpkin: one by way of its template object, one by way of Carrot. A
  // reference back to Pumpkin has to find the object whose load is still under way; starting a new
  // load for it would never end or would give a second copy.
  write("Items/Pumpkin.json",
        R"({"asset": "HatModel", "fields": {"id": "pumpkin", "templateObject": "res:Items/PumpkinObject", "next": "asset:Items/Carrot"}})");
  write("Items/Carrot.json", R"({"asset": "HatModel", "fields": {"id": "carrot", "next": "asset:Items/Pumpkin"}})");
  write("Items/PumpkinObject.json",
        R"({"components": [{"type": "ContentHolder", "fields": {"model": "asset:Items/Pumpkin"}}]})");
  auto* pumpkin = Resources::load<HatModel>("Items/Pumpkin");
  ASSERT_NE(pumpkin, nullptr) << ::testing::PrintToString(log.texts());
  auto* carrot = pumpkin->next.get();
  ASSERT_NE(carrot, nullptr);
  EXPECT_EQ(carrot->next.get(), pumpkin);
  ASSERT_NE(pumpkin->templateObject.get(), nullptr);
  EXPECT_EQ(pumpkin->templateObject->getComponent<Holder>()->model.get(), pumpkin);
  // Being reached from several sides doesn't activate an asset twice.
  EXPECT_EQ(pumpkin->activations, 1);
  EXPECT_EQ(carrot->activations, 1);
}

TEST_F(ContentLibraryTest, APathThatNamesNothingGivesNoneAndAWarning) {
  // Besides a file that isn't there, these are paths that climb out of the folder, start at the
  // root, or have an empty or "." part. They get the same answer as a missing file.
  const char* paths[] = {"Levels/Missing", "../outside", "/etc/passwd", "Levels//Double", "", "Levels/./Here"};
  for (const char* path : paths) {
    // Cleared each round so that a message from the path before can't satisfy the check.
    log.clear();
    EXPECT_EQ(Resources::load(path), nullptr) << path;
    EXPECT_TRUE(log.contains(std::string("Resource not found: \"") + path + "\"")) << path;
  }
  // A path that names nothing is a warning and doesn't count among the load errors.
  EXPECT_TRUE(library().errors().empty());
}

TEST_F(ContentLibraryTest, BackgroundLoadsBuildOverFramesThenCompleteOnce) {
  write("Hat.json", R"({"asset": "HatModel", "fields": {"id": "hat"}})");
  write("Door.json", kDoor);
  // One object a frame spreads the door's two objects over separate frames, which makes the
  // progress steps visible.
  library().objectsPerFrame = 1;
  auto request = Resources::loadAsync("Door");
  int completions = 0;
  request->onCompleted([&](ResourceRequest& r) {
    ++completions;
    // The asset can already be fetched inside the callback, also by the type of a root component.
    EXPECT_NE(r.asset<Holder>(), nullptr);
  });
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->progress(), 0.0f);
  EXPECT_EQ(Resources::loadAsync("Door"), request);  // one load per path at a time

  std::vector<float> progress;
  // The limit of 10 frames turns a load that never ends into a failed comparison instead of a
  // hang.
  for (int frame = 0; frame < 10 && !request->isDone(); ++frame) {
    stepFrames(1);
    progress.push_back(request->progress());
    // The cache has the door from the very frame the request is done, and not before: half-built
    // content can't be picked up by others.
    EXPECT_EQ(library().cached("Door") != nullptr, request->isDone());
  }
  // Parse; build the root; build the hinge, read the fields and hand over.
  EXPECT_EQ(progress, (std::vector<float>{0.1f, 0.5f, 1.0f}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(request->failed());
  EXPECT_EQ(request->asset(), library().cached("Door"));
  // The Hat that the door brought in is activated as well by the time the request is done.
  EXPECT_EQ(request->asset<SceneObject>()->getComponent<Holder>()->model->activations, 1);

  // Cached: done at once, and a late callback runs at once.
  auto again = Resources::loadAsync("Door");
  EXPECT_TRUE(again->isDone());
  bool late = false;
  again->onCompleted([&](ResourceRequest&) { late = true; });
  EXPECT_TRUE(late);
}

TEST_F(ContentLibraryTest, BackgroundLoadsOfNothingOrBrokenContentEndWithNone) {
  write("Broken.json", R"({"components": [{"type": "Nope"}]})");
  auto missing = Resources::loadAsync("Missing");
  auto broken = Resources::loadAsync("Broken");
  stepFrames(3);
  ASSERT_TRUE(missing->isDone() && broken->isDone());
  EXPECT_EQ(missing->asset(), nullptr);
  // Nothing found is not a failure: the asset is null and there is no error. Callers that must
  // tell the two apart need failed(), since broken content gives a null asset too.
  EXPECT_FALSE(missing->failed());
  EXPECT_TRUE(log.contains("Resource not found: \"Missing\""));
  EXPECT_EQ(broken->asset(), nullptr);
  EXPECT_EQ(broken->error(), file("Broken.json") + ", object \"Broken\", field \"components[0]\": unknown component type \"Nope\"");
  EXPECT_TRUE(log.contains(broken->error()));
  EXPECT_EQ(library().errors(), (std::vector<std::string>{broken->error()}));
}

TEST_F(ContentLibraryTest, ABackgroundLoadOfANumberBeyondDoubleRangeFailsInsideTheFrame) {
  // A double ends near 1.8e308, so the parser refuses 1e309. The column in the message, 33, is the
  // number's last character.
  write("Huge.json", R"({"transform": {"scale": [1, 1e309, 1]}})");
  auto request = Resources::loadAsync("Huge");
  // The parser's error must end up in the request; let out of the frame, it would break the
  // caller's loop.
  ASSERT_NO_THROW(stepFrames(2));
  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->failed());
  EXPECT_EQ(request->error(), file("Huge.json") + ", line 1, column 33: number overflow parsing '1e309'");
}

TEST_F(ContentLibraryTest, ALoadAtOnceDuringABackgroundLoadOfTheSamePathWins) {
  write("Door.json", R"({"children": [{}, {}, {}]})");
  library().objectsPerFrame = 1;
  auto request = Resources::loadAsync("Door");
  // Two frames at one object each can't finish a root with three children, so the direct load
  // lands in the middle of the background one.
  stepFrames(2);
  Object* direct = Resources::load("Door");
  stepFrames(5);
  ASSERT_TRUE(request->isDone());
  // The request takes over the object loaded directly, so the path still stands for a single
  // object.
  EXPECT_EQ(request->asset(), direct);
}

class TextResource : public Object {
 public:
  std::string text;
};
const TypeRegistration<TextResource> textType("ContentTestText");

TEST_F(ContentLibraryTest, OtherFileKindsLoadThroughTheirRegisteredDecoder) {
  ResourceFileLoaders::add(".txt", [](const std::vector<unsigned char>& bytes, const std::string&) {
    std::string text(bytes.begin(), bytes.end());
    // What a decoder throws is caught by the load and logged behind the file's path; the caller
    // gets null.
    if (text == "bad") throw std::runtime_error("not a text resource");
    auto out = std::make_unique<TextResource>();
    out->text = text;
    // Converted to the base pointer here, so that the lambda returns a std::unique_ptr<Object> and
    // not one to the derived type.
    return std::unique_ptr<Object>(std::move(out));
  });
  write("Notes/Hello.txt", "hello");
  write("Notes/Bad.txt", "bad");
  // The path leaves out the extension; the file found on disk decides which decoder runs.
  auto* hello = Resources::load<TextResource>("Notes/Hello");
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->text, "hello");
  EXPECT_EQ(Resources::load<TextResource>("Notes/Hello"), hello);
  EXPECT_EQ(Resources::load("Notes/Bad"), nullptr);
  EXPECT_TRUE(log.contains(file("Notes/Bad.txt") + ": not a text resource"));
  // The generic readers other modules use.
  EXPECT_EQ(ContentFiles::readBytes("Notes/Hello", ".txt"), (std::vector<unsigned char>{'h', 'e', 'l', 'l', 'o'}));
  // The ".." would lead back to a file that exists, yet a path with such a part is refused as
  // written.
  EXPECT_FALSE(ContentFiles::readBytes("Notes/../Notes/Hello", ".txt"));
}

}  // namespace
}  // namespace engine::testing
