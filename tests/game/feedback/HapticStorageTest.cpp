/*
 * Checks how haptic presets are stored, loaded and tuned. The storage keeps a list of presets by
 * index and mirrors each value in the preference store. Selecting an index copies its preset into
 * the static haptic constants, and saving writes those constants back under the selected index.
 * Storage, store and constants are all global, so the fixture resets them around each test.
 */
#include "game/feedback/HapticStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/services/PreferenceStore.h"
#include "game/feedback/HapticsConstants.h"
#include "tests/game/feedback/HapticsConstantsReset.h"
#include "tests/support/TempContentFolder.h"

namespace vandoly {
namespace {

using engine::Preferences;

// A preference store in a folder of its own, which a test can close and
// reopen as the next run would, and a storage made afresh for every run.
class HapticStorageTest : public ::testing::Test {
 protected:
  HapticStorageTest() { startRun(); }
  ~HapticStorageTest() override {
    // The storage and the store are dropped before the members are destroyed, so the folder is
    // still there when the store closes.
    HapticStorage::instance.reset();
    Preferences::close();
    testing::resetHapticsConstants();
  }

  void startRun() {
    // Both the storage object and the open store have to go before the folder is opened again.
    // Otherwise the next run would read values still held in memory, and not those that were
    // written out.
    HapticStorage::instance.reset();
    Preferences::close();
    Preferences::open(folder.path);
  }

  engine::testing::TempContentFolder folder;  // only for its temporary directory
};

TEST_F(HapticStorageTest, TheFirstUseStoresTheEightDefaults) {
  HapticStorage& storage = HapticStorage::getInstance();
  // Eight presets have the indexes 0 to 7, so the highest index is one less than their count.
  EXPECT_EQ(storage.getMaxIndex(), 7);
  EXPECT_EQ(storage.getIndex(), 0);
  // A key is "Haptic", the name of the field and the preset's index, joined without separators.
  EXPECT_FLOAT_EQ(Preferences::getFloat("HaptichapticIntensityScale3"), 0.504f);
  EXPECT_FLOAT_EQ(Preferences::getFloat("HaptichapticSharpnessRangeScale3"), 0.391f);
  EXPECT_FLOAT_EQ(Preferences::getFloat("HaptichapticMaxProgressBacklog7"), 0.022f);
  EXPECT_TRUE(Preferences::hasKey("HaptichapticIntensityRangeScale3"));  // a 0 default is stored too
  EXPECT_EQ(&HapticStorage::getInstance(), &storage);

  storage.setIndex(1);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticSharpnessScale, 0.417f);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticProgressChangeDelta, 0.016f);
}

TEST_F(HapticStorageTest, AnIndexWithNothingStoredLoadsAsZeros) {
  HapticStorage& storage = HapticStorage::getInstance();
  // A real preset is loaded first, so an empty index has to overwrite its values and cannot merely
  // leave the constants alone.
  storage.setIndex(2);
  for (int empty : {8, -1}) {
    storage.setIndex(empty);
    EXPECT_EQ(storage.getIndex(), empty);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.0f) << empty;
    EXPECT_FLOAT_EQ(HapticsConstants::hapticMaxProgressBacklog, 0.0f) << empty;
  }
  EXPECT_EQ(storage.registrations.size(), 10u);  // 8 appended a ninth, -1 a tenth
  // The highest index in the list, not its length: the ten entries are 0 to 8 and -1.
  EXPECT_EQ(storage.getMaxIndex(), 8);
}

TEST_F(HapticStorageTest, RegisteringStoresAPresetAndTheLastOfAnIndexIsFound) {
  HapticStorage& storage = HapticStorage::getInstance();
  storage.registerPreset(9, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f);
  EXPECT_FLOAT_EQ(Preferences::getFloat("HaptichapticProgressChangeDelta9"), 0.5f);
  EXPECT_EQ(storage.getMaxIndex(), 9);

  // A second entry for index 9, put straight into the list. The lookup must return this one with
  // 0.9 and not the registered one with 0.1.
  storage.registrations.push_back({.hapticIntensityScale = 0.9f, .index = 9});
  EXPECT_FLOAT_EQ(storage.getRegistrationByIndex(9).hapticIntensityScale, 0.9f);
}

TEST_F(HapticStorageTest, SavedTuningSurvivesTheNextRun) {
  HapticStorage::getInstance().setIndex(2);
  HapticsConstants::hapticIntensityScale = 0.9f;
  HapticsConstants::hapticMaxProgressBacklog = 0.3f;
  // Stores the current constants under index 2, the one selected above. Without that selection the
  // tuning would land on another preset.
  HapticStorage::getInstance().saveHapticValues();
  Preferences::save();

  startRun();
  // Cleared so that the 0.9 found below can only come from the store.
  HapticsConstants::hapticIntensityScale = 0.0f;
  HapticStorage& next = HapticStorage::getInstance();
  EXPECT_FLOAT_EQ(next.getRegistrationByIndex(2).hapticIntensityScale, 0.9f);
  next.setIndex(2);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.9f);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticMaxProgressBacklog, 0.3f);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticSharpnessScale, 0.206f);  // untouched values keep their defaults
  // Preset 3 still has its default, so saving changed only the selected preset.
  next.setIndex(3);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.504f);
}

TEST_F(HapticStorageTest, OnlyTheMissingValuesOfAPartlyStoredPresetGetDefaults) {
  // Written before the storage is first used, because the defaults are filled in at that point.
  // The stored 0.75 must survive, while the missing intensity gets its default of 0.52 and is
  // stored as well.
  Preferences::setFloat("HaptichapticSharpnessScale5", 0.75f);
  HapticStorage::getInstance().setIndex(5);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticSharpnessScale, 0.75f);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.52f);
  EXPECT_FLOAT_EQ(Preferences::getFloat("HaptichapticIntensityScale5"), 0.52f);
}

}  // namespace
}  // namespace vandoly
