#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/log/Log.h"
#include "engine/render/PostProcessVolume.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/FeatureFlagsV2.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace vandoly {
namespace {

using engine::Preferences;
using testing::addLive;
using testing::GameRun;

class FeatureFlagsV2Test : public ::testing::Test {
 protected:
  FeatureFlagsV2Test() { engine::Log::setConsoleOutput(false); }
  ~FeatureFlagsV2Test() override { engine::Log::setConsoleOutput(true); }

  // The registry as the scene gives it, live and started.
  static FeatureFlagsV2& startRegistry(GameRun& run, const std::function<void(FeatureFlagsV2&)>& scene = {}) {
    auto& registry = addLive<FeatureFlagsV2>("Flags", [&](FeatureFlagsV2& r) {
      if (scene) scene(r);
    });
    run.world.stepFrames(1);
    return registry;
  }

  engine::LogCapture log;
  engine::testing::ServiceTestFolder data;
};

TEST_F(FeatureFlagsV2Test, ARemoteValueDecidesASwitchOnTheFirstRunOnly) {
  {
    GameRun first(data.path(), R"({"ikB": "true"})");
    FeatureFlagsV2& registry = startRegistry(first);
    EXPECT_TRUE(registry.ik.enabled());
    EXPECT_EQ(registry.ik.letter, "B");
    EXPECT_EQ(first.analytics.customDimension(3), "B");
    EXPECT_EQ(Preferences::getInt("Config_Flag_ikenabled", -1), 1);
    EXPECT_TRUE(log.contains("<color=blue>Enabling flag using backend. Key: Ik"));
    EXPECT_TRUE(log.contains("Dimension: B</color>"));
  }
  GameRun second(data.path(), R"({"ikB": "false"})");
  EXPECT_TRUE(startRegistry(second).ik.enabled());
}

TEST_F(FeatureFlagsV2Test, RemoteKeysAreTheFirstTenCharactersOfASwitchAndALetter) {
  GameRun run(data.path(), R"({"slowMoD": "true", "slowMoAfteC": "true", "slowMoAfterHitE": "true",
                               "ikF": "TRUE", "x": "true", "outlineChaG": 1})");
  FeatureFlagsV2& registry = startRegistry(run, [](FeatureFlagsV2& r) { r.ik.setEnabled(true); });
  EXPECT_TRUE(registry.slowMo.enabled());
  EXPECT_EQ(registry.slowMo.letter, "D");
  EXPECT_TRUE(registry.slowMoAfterHit.enabled());
  EXPECT_EQ(registry.slowMoAfterHit.letter, "C");
  EXPECT_FALSE(registry.ik.enabled());  // only "true" exactly is on
  EXPECT_FALSE(registry.outlineCharacters.enabled());
  EXPECT_EQ(run.analytics.customDimension(3), "G");  // the last key that matched, in document order
  EXPECT_TRUE(log.contains("Configs: {"));
}

TEST_F(FeatureFlagsV2Test, ExclusionKeysCollectListPositionsAndSkipMalformedValues) {
  GameRun run(data.path(), R"({"ExcldLvlAnyTextZ": "12", "ExcldLvl2Y": "x", "ExcldLvl3X": 7, "ExcldLvl4W": "3,5"})");
  FeatureFlagsV2& registry = startRegistry(run);
  EXPECT_EQ(registry.excludedLevels, (std::vector<int>{12, 7}));
  EXPECT_TRUE(registry.isLevelExcluded(12));
  EXPECT_FALSE(registry.isLevelExcluded(3));
  EXPECT_TRUE(log.contains("Registering excluded level 12"));
  EXPECT_TRUE(log.contains("Error parsing integer: x (remote key ExcldLvl2Y)"));
  EXPECT_TRUE(log.contains("Error parsing integer: 3,5 (remote key ExcldLvl4W)"));
  EXPECT_EQ(log.count("Error parsing integer"), 2);
  EXPECT_EQ(run.analytics.customDimension(3), "W");  // a malformed value still sets the letter
}

TEST_F(FeatureFlagsV2Test, WithoutARemoteConfigurationTheStoredValuesApply) {
  {
    GameRun first(data.path(), std::nullopt);
    startRegistry(first).allowDying.toggle();
  }
  GameRun second(data.path(), std::nullopt);
  FeatureFlagsV2& registry = startRegistry(second);
  EXPECT_TRUE(registry.allowDying.enabled());
  EXPECT_FALSE(registry.isAnyLevelExcluded());
  EXPECT_FALSE(log.contains("Configs:"));
}

TEST_F(FeatureFlagsV2Test, TheEasierTestAppliesItsVariantOnEveryRun) {
  struct Case {
    std::string value;
    std::string dimension;  // empty: no variant applied
    std::function<bool(GameRun&, FeatureFlagsV2&)> applied;
  };
  const Case cases[] = {
      {"1", "B", [](GameRun&, FeatureFlagsV2&) { return engine::AudioListener::volume() == 0.0f; }},
      {"2", "C",
       [](GameRun&, FeatureFlagsV2&) {
         auto* volume = TransformUtils::findInScene<engine::PostProcessVolume>(2, true);
         return volume && !volume->object().activeSelf();
       }},
      {"3", "D", [](GameRun&, FeatureFlagsV2& r) { return r.onlyForcedSwipeDetection.enabled(); }},
      {"4", "E", [](GameRun&, FeatureFlagsV2& r) { return !r.hitEnemyOnlyWhenTouched.enabled(); }},
      {"5", "F",
       [](GameRun&, FeatureFlagsV2& r) {
         return r.previousLevelOrder.enabled() && Preferences::getInt("Config_Flag_previousLevelOrderenabled") == 1;
       }},
      {"6", "G", [](GameRun&, FeatureFlagsV2& r) { return r.dontDieMoreThan3TimesPerLevel.enabled(); }},
      {"7", "H", [](GameRun&, FeatureFlagsV2& r) { return !r.onlyForcedSwipeDetection.enabled(); }},
      {"0", "", {}},
      {"8", "", {}},
      {"abc", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("EasierGA " + c.value);
    log.clear();
    GameRun run(data.path() / ("easier" + c.value), R"({"EasierGA": ")" + c.value + R"("})");
    // A switch stored by an earlier run does not hold against the variant.
    Preferences::setInt("Config_Flag_previousLevelOrderenabled", 0);
    Preferences::setInt("Config_Flag_onlyForcedSwipeDetectionenabled", c.value == "7" ? 1 : 0);
    engine::SceneObject* post = engine::SceneObject::create("Post");
    engine::SceneObject::create("Volume", &post->transform())->addComponent<engine::PostProcessVolume>();
    addLive<AudioManager>("Audio");
    FeatureFlagsV2& registry =
        startRegistry(run, [](FeatureFlagsV2& r) { r.hitEnemyOnlyWhenTouched.setEnabled(true); });
    EXPECT_EQ(run.analytics.customDimension(3), c.dimension);
    if (c.applied) {
      EXPECT_TRUE(c.applied(run, registry));
      EXPECT_TRUE(log.contains("setEasierAbTestValue: " + c.value));
    } else {
      EXPECT_FALSE(log.contains("setEasierAbTestValue"));
      EXPECT_FALSE(registry.previousLevelOrder.enabled());
      EXPECT_FLOAT_EQ(engine::AudioListener::volume(), registry.defaultAudioListenerVolume);
    }
    EXPECT_EQ(log.contains("Remote value of EasierGA is not a number: abc"), c.value == "abc");
  }
}

TEST_F(FeatureFlagsV2Test, TheIdleArcadeTestTurnsItsSwitchesOff) {
  GameRun run(data.path(), R"({"IdleArcGA": "2"})");
  FeatureFlagsV2& registry = startRegistry(run, [](FeatureFlagsV2& r) {
    for (FeatureFlag* flag : {&r.moreLimbsOnParkour, &r.dontMaintainFootRotation, &r.orientToCamera, &r.idleArcade})
      flag->setEnabled(true);
  });
  EXPECT_EQ(run.analytics.customDimension(3), "K");
  EXPECT_FALSE(registry.moreLimbsOnParkour.enabled());
  EXPECT_FALSE(registry.dontMaintainFootRotation.enabled());
  EXPECT_FALSE(registry.orientToCamera.enabled());
  EXPECT_TRUE(registry.idleArcade.enabled());
  EXPECT_EQ(Preferences::getInt("Config_Flag_orientToCameraenabled", -1), 0);

  registry.setIdleArcadeAbTestValue(1);
  EXPECT_EQ(run.analytics.customDimension(3), "J");
  EXPECT_FALSE(registry.idleArcade.enabled());
}

TEST_F(FeatureFlagsV2Test, OnlyTheDigitsOneToSevenAreVariants) {
  for (int v = 1; v <= 7; ++v) EXPECT_EQ(FeatureFlagsV2::getValueAsInt(std::to_string(v)), v);
  for (const char* other : {"0", "8", "", "12", "-1", " 3", "3 ", "x"})
    EXPECT_EQ(FeatureFlagsV2::getValueAsInt(other), -1) << '"' << other << '"';
}

TEST_F(FeatureFlagsV2Test, EverySwitchRegistersUnderItsNameAndToggleStoresAtOnce) {
  GameRun run(data.path(), std::nullopt);
  FeatureFlagsV2& registry = startRegistry(run);
  ASSERT_EQ(registry.flags.size(), 38u);
  EXPECT_EQ(registry.flags.front()->getKey(), "ik");
  EXPECT_EQ(registry.flags.back()->config, "Config_Flag_idleArcade");
  EXPECT_EQ(registry.avoidCameraMovementWhenTouchingIK.getGaConfigKey(), "avoidCamer");
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.75f);

  registry.slowMoAfterHit.toggle();
  EXPECT_EQ(registry.slowMoAfterHit.getSummary(), "Slow Mo After Hit: ON");
  engine::PreferenceStore committed(data.path());
  EXPECT_EQ(committed.getInt("Config_Flag_slowMoAfterHitenabled", -1), 1);
  EXPECT_EQ(committed.getInt("Config_Flag_slowMoAfterHitforAll", -1), 0);
}

}  // namespace
}  // namespace vandoly
