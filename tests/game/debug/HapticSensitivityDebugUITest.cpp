/*
 * Runs the haptic tuning screen through its frames and buttons and checks that three places agree:
 * the sliders, the static HapticsConstants and the presets in HapticStorage. Slider values go to
 * the constants on each frame, and to the stored preset on a save. A change of preset goes the
 * other way, from storage to constants and sliders. Since storage, constants and preferences are
 * global, the fixture sets them up and clears them around each test.
 */
#include "game/debug/HapticSensitivityDebugUI.h"

#include <gtest/gtest.h>

#include "engine/services/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/feedback/HapticStorage.h"
#include "game/feedback/HapticsConstants.h"
#include "tests/game/feedback/HapticsConstantsReset.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Preferences;
using Screen = HapticSensitivityDebugUI;

// The tuning screen with its six sliders (0..1, the progress delta's 0..10)
// and labels, over a store in a folder of its own that a test can reopen as
// the next run would.
class HapticTuningScreen : public engine::testing::WorldTest {
 protected:
  // The store is opened first and any HapticStorage left from before is dropped, so the next
  // getInstance works on this test's folder. The sliders are assigned before the first frame, from
  // which the screen uses them.
  HapticTuningScreen() {
    Preferences::open(data.path());
    HapticStorage::instance.reset();
    auto& object = makeObject("Tuning");
    screen = object.addComponent<Screen>();
    // Goes over pointers to members, so each slider field of the screen gets an object of its own
    // under Tuning.
    for (auto slider : {&Screen::intensitySlider, &Screen::sharpnessSlider, &Screen::intensityRangeSlider,
                        &Screen::sharpnessRangeSlider, &Screen::progressChangeDeltaSlider,
                        &Screen::maxProgressBacklogSlider}) {
      screen->*slider = makeObject("Slider", &object).addComponent<engine::Slider>();
    }
    // This slider shows ten times the constant: a value of 3 stands for a progress delta of 0.3.
    screen->progressChangeDeltaSlider->maxValue = 10.0f;
    screen->intensityText = makeObject("Intensity", &object).addComponent<engine::Text>();
    screen->progressChangeDeltaText = makeObject("Delta", &object).addComponent<engine::Text>();
    screen->registrationIndexText = makeObject("Index", &object).addComponent<engine::Text>();
  }
  // The storage goes before the store it works on is closed. The constants are static and would
  // otherwise carry this test's tuning into the next one.
  ~HapticTuningScreen() override {
    HapticStorage::instance.reset();
    Preferences::close();
    testing::resetHapticsConstants();
  }

  // As a member it exists before the constructor body opens the store in it, and it is destroyed
  // after the destructor body has closed that store.
  engine::testing::ServiceTestFolder data;
  Screen* screen = nullptr;
};

TEST_F(HapticTuningScreen, WithoutAPresetChosenItStartsOnPresetZero) {
  stepFrames(1);
  HapticStorage& storage = HapticStorage::getInstance();
  EXPECT_EQ(screen->currentIndex, 0);
  EXPECT_EQ(storage.getIndex(), 0);
  const auto& preset = storage.getRegistrationByIndex(0);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, preset.hapticIntensityScale);
  EXPECT_FLOAT_EQ(screen->progressChangeDeltaSlider->value(), preset.hapticProgressChangeDelta * 10.0f);
  EXPECT_EQ(screen->registrationIndexText->text, "Registration Index: 0");
}

TEST_F(HapticTuningScreen, SlidersDriveTheTuningEveryFrameAndSaveKeepsItForTheNextRun) {
  stepFrames(1);
  screen->intensitySlider->setValue(0.25f);
  screen->progressChangeDeltaSlider->setValue(3.0f);
  stepFrames(1);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.25f);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticProgressChangeDelta, 0.3f);
  EXPECT_EQ(screen->intensityText->text, "Intensity: 0.250");
  EXPECT_EQ(screen->progressChangeDeltaText->text, "Progress delta: 0.300");

  screen->handleSaveClick();
  // Drops the storage object and reopens the same folder, so the new storage starts from what the
  // save wrote there. The index is chosen before loading because it decides which preset is read.
  HapticStorage::instance.reset();
  Preferences::close();
  Preferences::open(data.path());
  HapticStorage& storage = HapticStorage::getInstance();
  storage.setIndex(0);
  storage.loadHapticValues();
  EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.25f);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticProgressChangeDelta, 0.3f);
}

// Next and Prev lead back to preset 0, which is loaded from storage, so the unsaved 0.9 is gone.
// The index has no lower stop: one more Prev gives -1, where the intensity reads as 0.
TEST_F(HapticTuningScreen, NextLosesAnUnsavedMoveAndPrevGoesBelowZero) {
  stepFrames(1);
  const float stored = HapticStorage::getInstance().getRegistrationByIndex(0).hapticIntensityScale;
  screen->intensitySlider->setValue(0.9f);
  stepFrames(1);
  screen->handleNextClick();
  screen->handlePrevClick();
  stepFrames(1);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, stored);

  screen->handlePrevClick();
  stepFrames(1);
  EXPECT_EQ(HapticStorage::getInstance().getIndex(), -1);
  EXPECT_EQ(screen->currentIndex, -1);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.0f);  // nothing stored under -1
  EXPECT_EQ(screen->registrationIndexText->text, "Registration Index: -1");
}

// The frame has to notice the new index before it copies sliders to constants; otherwise the old
// slider values would overwrite what preset 3 brings.
TEST_F(HapticTuningScreen, AdoptsTheStoragesIndexWhenItChangesElsewhere) {
  stepFrames(1);
  HapticStorage& storage = HapticStorage::getInstance();
  storage.setIndex(3);
  stepFrames(1);
  EXPECT_EQ(screen->currentIndex, 3);
  EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, storage.getRegistrationByIndex(3).hapticIntensityScale);
  EXPECT_FLOAT_EQ(screen->intensitySlider->value(), storage.getRegistrationByIndex(3).hapticIntensityScale);
}

}  // namespace
}  // namespace vandoly
