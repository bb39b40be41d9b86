/*
 * Checks the side-game item models against a real preference store: which keys a model writes,
 * what it reads back once the store has been closed and opened again, and how values built on the
 * wall clock move with it. A test makes a model by id, sets its fields, calls OnBegin where stored
 * state has to be loaded, and then compares the getters with the raw keys read through
 * Preferences. The store, the clock and the AllModels list are global, so the fixture sets them up
 * before each test and puts them back afterwards. The last test takes its models from content
 * files instead and checks how they are listed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/content/ContentLibrary.h"
#include "engine/content/Resources.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/WallClock.h"
#include "game/sidegames/CarriedStackItemModel.h"
#include "game/sidegames/IdleAnimalItemModel.h"
#include "game/sidegames/IdleArcadeIslandItemModel.h"
#include "game/sidegames/IdleCharacterItemModel.h"
#include "game/sidegames/ResourceSpawnerItemModel.h"
#include "tests/support/Near.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace vandoly::IdleArcade {
namespace {

using engine::DateTime;
using engine::Preferences;
using engine::WallClock;

// A store in a temporary folder that a test can close and open again, with
// the wall clock at epoch second 0 (2020-01-01 00:00 local).
class StoredModelsTest : public engine::testing::WorldTest {
 protected:
  StoredModelsTest() {
    // The folder member is already constructed when this body runs, so its path can be used here.
    Preferences::open(folder.path);
    WallClock::fix(DateTime{2020, 1, 1}, 0);
  }
  ~StoredModelsTest() override {
    // This body runs before the folder member is destroyed, so the store is closed while its
    // folder still exists.
    Preferences::close();
    WallClock::useSystem();
    // The list is static and outlives the test. Entries left here would upset the size check of a
    // later test.
    PurchasableItemModel::AllModels.clear();
  }

  // Reads after this come from what the store kept, not from a model's own fields. The wall clock
  // is left alone, so time carries on across the reopening.
  void reopen() {
    Preferences::close();
    Preferences::open(folder.path);
  }

  // The model comes back without OnBegin, so a test can still set initial values that OnBegin will
  // use. The id becomes part of the preference keys, and two models with the same id share stored
  // state.
  template <typename T>
  static std::unique_ptr<T> model(const std::string& id) {
    auto m = std::make_unique<T>();
    m->id = id;
    return m;
  }

  engine::testing::TempContentFolder folder;
};

TEST_F(StoredModelsTest, PurchasableReadsDefaultsAndWritesAllItsKeys) {
  auto island = model<IdleArcadeIslandItemModel>("north");
  island->initialCount = 150;
  island->initiallyVisible = true;
  island->OnBegin();
  EXPECT_EQ(island->getCount(), 150);
  EXPECT_FALSE(island->isPuchased());
  EXPECT_TRUE(island->isVisible());
  // Loading defaults stores nothing; the first setter call does, and it writes the count, visible
  // and purchased keys together.
  EXPECT_FALSE(Preferences::hasKey("idlearcade:counter:north"));

  island->setCount(120);
  EXPECT_EQ(Preferences::getInt("idlearcade:counter:north"), 120);
  EXPECT_EQ(Preferences::getInt("idlearcade:visible:north"), 1);
  // The fallback of -1 tells a stored 0 from a key that is missing.
  EXPECT_EQ(Preferences::getInt("idlearcade:purchased:north", -1), 0);

  reopen();
  auto again = model<IdleArcadeIslandItemModel>("north");
  // initiallyVisible is not set on this second model, so its visibility can only come from the
  // store. The stored 120 likewise wins over the initial 150.
  again->initialCount = 150;
  again->OnBegin();
  EXPECT_EQ(again->getCount(), 120);
  EXPECT_TRUE(again->isVisible());
}

TEST_F(StoredModelsTest, PurchaseIsStampedFlushedAndRecentForThreeSeconds) {
  // Moves the clock off zero so that the purchase stamp is a recognisable 1000.
  WallClock::advance(1000);
  auto island = model<IdleArcadeIslandItemModel>("south");
  island->OnBegin();
  island->setCount(0);
  island->setPurchased(true);
  EXPECT_EQ(Preferences::getInt("idlearcade:purchased:southtime"), 1000);
  EXPECT_EQ(Preferences::getInt("idlearcade:purchased:south"), 1);
  EXPECT_EQ(Preferences::getInt("idlearcade:visible:south"), 1);

  // A second reader of the file sees only what was committed: the stamp, and
  // what came before it in the same transaction.
  {
    engine::PreferenceStore reader(folder.path);
    EXPECT_EQ(reader.getInt("idlearcade:purchased:southtime"), 1000);
    EXPECT_EQ(reader.getInt("idlearcade:counter:south", -1), 0);
  }

  EXPECT_TRUE(island->wasPurchasedRecently());
  // The stamp is 1000: at 1002.9 the purchase is still recent, and at 1003.1 the three seconds are
  // over.
  WallClock::advance(2.9);
  EXPECT_TRUE(island->wasPurchasedRecently());
  WallClock::advance(0.2);
  EXPECT_FALSE(island->wasPurchasedRecently());
  EXPECT_FALSE(model<IdleArcadeIslandItemModel>("never")->wasPurchasedRecently());
}

TEST_F(StoredModelsTest, ProgressIsAStartTimeThroughAReopenedStore) {
  WallClock::advance(1'000'000);
  auto field = model<ResourceSpawnerItemModel>("pumpkins");
  field->spawningDuration = 60;
  EXPECT_FLOAT_EQ(field->getSpawningProgress(2), 1.0f);  // never sown
  EXPECT_FALSE(field->isProgressSaved(2));
  // Progress is stored as the moment at which it would have been 0: 1,000,000 - 0.5 * 60 =
  // 999,970. The slot number 2 follows the id in the key.
  field->setSpawningProgress(2, 0.5f);
  EXPECT_EQ(Preferences::getInt("idlearcade:rsrcspawner:pumpkins2"), 999'970);

  reopen();
  WallClock::advance(15);
  // 45 of the 60 seconds have passed since the stored start, which gives 0.75. Another 30 seconds
  // make 75, and the result is capped at 1.
  EXPECT_FLOAT_EQ(field->getSpawningProgress(2), 0.75f);
  WallClock::advance(30);
  EXPECT_FLOAT_EQ(field->getSpawningProgress(2), 1.0f);
  WallClock::advance(-200);  // a clock set back reads below zero
  // The clock now reads 999,845, which is 125 seconds before the stored start. Only the upper end
  // is capped, so callers can see a negative progress.
  EXPECT_LT(field->getSpawningProgress(2), 0.0f);
}

TEST_F(StoredModelsTest, ZeroDurationReadsDone) {
  auto field = model<ResourceSpawnerItemModel>("instant");
  // A duration of zero or less cannot be divided by, so the field reads as finished even straight
  // after its progress was set to 0.
  for (float duration : {0.0f, -5.0f}) {
    field->spawningDuration = duration;
    field->setSpawningProgress(0, 0.0f);
    EXPECT_FLOAT_EQ(field->getSpawningProgress(0), 1.0f) << duration;
  }
}

TEST_F(StoredModelsTest, AnimalHappinessFallsWithTheClock) {
  auto animal = model<IdleAnimalItemModel>("goat");
  animal->happinessDuration = 100;
  WallClock::advance(500);
  EXPECT_FLOAT_EQ(animal->getHappiness(1), 0.0f);
  animal->setHappiness(1, 0.7f);
  // One whole second of a 100 second duration is 0.01 of happiness, which the tolerance has to
  // cover.
  EXPECT_NEAR(animal->getHappiness(1), 0.7f,
              0.015f);  // the start time is whole seconds
  EXPECT_TRUE(Preferences::hasKey("idlearcade:idleanimal:hapgoat1"));
  WallClock::advance(30);
  // 30 of 100 seconds take away 0.3, so 0.7 falls to 0.4.
  EXPECT_NEAR(animal->getHappiness(1), 0.4f, 0.015f);
}

TEST_F(StoredModelsTest, CarriedStackSkipsNegativeTypesAndIsBoundByItsCount) {
  // The count is stored under the id, while the entries are numbered keys without it. A count of 3
  // covers entries 0 to 2: entry 1 is negative and skipped, and entry 3 lies beyond the count,
  // which leaves types 1 and 2.
  Preferences::setInt("idlearcade:carriedstack:hands", 3);
  Preferences::setInt("idlearcade:carriedstack:rsrc0", 1);
  Preferences::setInt("idlearcade:carriedstack:rsrc1", -1);
  Preferences::setInt("idlearcade:carriedstack:rsrc2", 2);
  Preferences::setInt("idlearcade:carriedstack:rsrc3", 1);
  auto stack = model<CarriedStackItemModel>("hands");
  stack->OnBegin();
  EXPECT_EQ(stack->getResources(), (std::vector{ResourceType::Pumpkin, ResourceType::Carrot}));

  // Writes a count of 1 and entry 0. Older entries are not erased, so it is the count that keeps
  // them from being read again.
  stack->setResources({ResourceType::Carrot});
  reopen();
  auto again = model<CarriedStackItemModel>("hands");
  again->OnBegin();
  EXPECT_EQ(again->getResources(), std::vector{ResourceType::Carrot});
  EXPECT_EQ(Preferences::getInt("idlearcade:carriedstack:rsrc2"),
            2);  // left in place, beyond the count
  // This stack was given no resource models, so a lookup by type finds nothing and throws.
  EXPECT_THROW(again->getResourceModel(ResourceType::Money), std::out_of_range);
}

TEST_F(StoredModelsTest, CharacterOrientationWritesOnlyOnAChange) {
  auto character = model<IdleCharacterItemModel>("hero");
  character->OnBegin();
  // These values equal the ones the character already has, so nothing is written, not even the
  // visible key.
  character->setOrientation({0, 0, 0}, {0, 0, 0});
  EXPECT_FALSE(Preferences::hasKey("idlearcade:character:phero.x"));
  EXPECT_FALSE(Preferences::hasKey("idlearcade:visible:hero"));

  // Only the rotation differs, yet position and island are stored along with it. The keys put a
  // field name before the id and the axis after it.
  character->setOrientation({0, 0, 0}, {0, 90, 0});
  EXPECT_FLOAT_EQ(Preferences::getFloat("idlearcade:character:rhero.y"), 90);
  EXPECT_TRUE(Preferences::hasKey("idlearcade:character:phero.z"));
  EXPECT_TRUE(Preferences::hasKey("idlearcade:character:islandhero"));
  // These two setters store their values themselves; no further save call comes before the store
  // is closed.
  character->setIslandId("north");
  character->setPosition({1, 2, 3});

  reopen();
  auto again = model<IdleCharacterItemModel>("hero");
  again->OnBegin();
  EXPECT_VEC3_NEAR(again->getPosition(), engine::Vec3(1, 2, 3));
  EXPECT_VEC3_NEAR(again->getRotation(), engine::Vec3(0, 90, 0));
  EXPECT_EQ(again->getIslandId(), "north");
}

TEST_F(StoredModelsTest, ContentModelsAreListedOnceAndWeakly) {
  folder.write("Models/Bay.json",
               R"({"asset": "IdleArcadeIslandItemModel", "fields": {"id": "bay", "initialCount": 30}})");
  folder.write("Models/Crop.json", R"({"asset": "ResourceItemModel", "fields": {"id": "pumpkin", "type": "Pumpkin"}})");
  folder.write(
      "Models/Stack.json",
      R"({"asset": "CarriedStackItemModel", "fields": {"id": "hands", "resourceModels": ["asset:Models/Crop"]}})");
  // Loading activates the model, so it has its count and its place in AllModels before the test
  // calls OnBegin.
  auto* bay = engine::Resources::load<IdleArcadeIslandItemModel>("Models/Bay");
  ASSERT_NE(bay, nullptr);
  EXPECT_EQ(bay->getCount(), 30);
  bay->OnBegin();  // a second activation lists it no second time
  ASSERT_EQ(PurchasableItemModel::AllModels.size(), 1u);
  EXPECT_EQ(PurchasableItemModel::AllModels[0].get(), bay);

  auto* stack = engine::Resources::load<CarriedStackItemModel>("Models/Stack");
  ASSERT_NE(stack, nullptr);
  // The "asset:" reference in the stack's JSON was resolved to the Crop model, which is then found
  // by its type.
  EXPECT_EQ(stack->getResourceModel(ResourceType::Pumpkin).id, "pumpkin");

  // Clearing the library destroys the loaded models. The list keeps its entry but the entry now
  // reads null, so users of AllModels must check for that. The bay and stack pointers must not be
  // followed after this line.
  engine::ContentLibrary::current().clear();
  EXPECT_EQ(PurchasableItemModel::AllModels[0].get(), nullptr);
}

}  // namespace
}  // namespace vandoly::IdleArcade
