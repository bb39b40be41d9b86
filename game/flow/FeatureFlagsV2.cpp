/*
 * Brings the gameplay switches to their starting values and applies two remote tests to them. At
 * creation each switch gets its key, may receive a remote override, loads its stored value over
 * that, and is written back. The order matters, because loading uses the override as its default.
 * Remote entries can also name levels to exclude, which isLevelExcluded answers later.
 * configureABTests is a separate step for after creation, since its setters save switches that
 * need their keys by then.
 */
#include "game/flow/FeatureFlagsV2.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <unordered_map>

#include "engine/audio/AudioListener.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/services/Analytics.h"
#include "engine/services/JsonMap.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {

using engine::Analytics;
using engine::Log;

namespace {

using V2 = FeatureFlagsV2;

// The name serves as the preference key, the scene field name and, cut to ten characters, the
// remote name. Renaming a switch therefore breaks its link to all three.
struct Switch {
  const char* name;
  FeatureFlag V2::*flag;
};

const Switch kSwitches[] = {
    {"ik", &V2::ik},
    {"sliders", &V2::sliders},
    {"slowMo", &V2::slowMo},
    {"avoidCameraMovementWhenTouchingIK", &V2::avoidCameraMovementWhenTouchingIK},
    {"allowDying", &V2::allowDying},
    {"allowPullingControlledLimb", &V2::allowPullingControlledLimb},
    {"slowMoAfterHit", &V2::slowMoAfterHit},
    {"keepIkActive", &V2::keepIkActive},
    {"quickCamera", &V2::quickCamera},
    {"slowCameraWhenStepPoint", &V2::slowCameraWhenStepPoint},
    {"bleedEffect", &V2::bleedEffect},
    {"vegnetteEffect", &V2::vegnetteEffect},
    {"vhrEffect", &V2::vhrEffect},
    {"speedTrailEffect", &V2::speedTrailEffect},
    {"playLightFeedback", &V2::playLightFeedback},
    {"forceAutoplayWithIk", &V2::forceAutoplayWithIk},
    {"swipeDetection", &V2::swipeDetection},
    {"pauseOnTouchDown", &V2::pauseOnTouchDown},
    {"autoAdvanceOnTouchUp", &V2::autoAdvanceOnTouchUp},
    {"onlyForcedSwipeDetection", &V2::onlyForcedSwipeDetection},
    {"superLowFrequency", &V2::superLowFrequency},
    {"preCreateIkSteps", &V2::preCreateIkSteps},
    {"showTitleInsteadOfDetailedTutorial", &V2::showTitleInsteadOfDetailedTutorial},
    {"slowMoButtons", &V2::slowMoButtons},
    {"dontDieWithoutBreakpoint", &V2::dontDieWithoutBreakpoint},
    {"moreGuidePoints", &V2::moreGuidePoints},
    {"autoCompleteMoreGuidePoints", &V2::autoCompleteMoreGuidePoints},
    {"offsetTouchScreenPosToGuidePoint", &V2::offsetTouchScreenPosToGuidePoint},
    {"kickEnemyWhenOverlapping", &V2::kickEnemyWhenOverlapping},
    {"onlyOneFailurePerObstacle", &V2::onlyOneFailurePerObstacle},
    {"hitEnemyOnlyWhenTouched", &V2::hitEnemyOnlyWhenTouched},
    {"outlineCharacters", &V2::outlineCharacters},
    {"previousLevelOrder", &V2::previousLevelOrder},
    {"dontDieMoreThan3TimesPerLevel", &V2::dontDieMoreThan3TimesPerLevel},
    {"dontMaintainFootRotation", &V2::dontMaintainFootRotation},
    {"orientToCamera", &V2::orientToCamera},
    {"moreLimbsOnParkour", &V2::moreLimbsOnParkour},
    {"idleArcade", &V2::idleArcade},
};

const std::string kExcludedLevelPrefix = "ExcldLvl";

void setDimension03(const std::string& letter) { Analytics::current().setCustomDimension03(letter); }

// Whole text only, as an int: "12" and "-3" parse, "12.5", "12x" and "" do not.
bool parseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character that does not fit and reports success for what came
  // before, so "12x" is rejected only by comparing `stop` with `end`. `out` may already hold 12
  // when this returns false. A number too large for int comes back as an error.
  return error == std::errc() && stop == end && !text.empty();
}

void setAndSave(FeatureFlag& flag, bool on) {
  flag.setEnabled(on);
  flag.save(false);
}

}  // namespace

void FeatureFlagsV2::onCreate() {
  Instance = this;
  initializeFlags();
  initGaConfig();
  loadFlags();
  // Writing back makes a first override permanent: with nothing stored and a remote "true", the
  // switch loads as on and 1 is stored, and from the next start that stored value wins over the
  // remote one.
  saveFlags();
  engine::AudioListener::setVolume(defaultAudioListenerVolume);
}

// Must run once per object, as a second run would list every switch twice. The list holds
// addresses of this object's own members.
void FeatureFlagsV2::initializeFlags() {
  for (const Switch& s : kSwitches) {
    FeatureFlag& flag = this->*s.flag;
    flag.setKey(s.name);
    flags.push_back(&flag);
  }
}

void FeatureFlagsV2::initGaConfig() {
  Analytics& analytics = Analytics::current();
  // Without a ready configuration no letter is set here, and the switches start from their stored
  // or scene values.
  if (!analytics.isRemoteConfigReady()) return;
  std::vector<FeatureFlag*> overridden;
  // An exception is logged and start-up goes on; overrides applied before it stay in place.
  try {
    const std::string content = analytics.remoteConfigContentAsJson();
    Log::info("Configs: " + content);
    for (const auto& [key, value] : engine::JsonMap::parse(content)) applyRemoteEntry(key, value, overridden);
  } catch (const std::exception& e) {
    Log::error("Error initializing GA for feature flags");
    Log::exception(e.what());
  }
  for (FeatureFlag* flag : overridden)
    if (!flag->letter.empty())
      Log::info("<color=blue>Enabling flag using backend. Key: " + flag->getSummary() + " Dimension: " + flag->letter +
                "</color>");
}

// A remote key is a switch's remote name or an exclusion name, followed by
// the analytics dimension letter of its variant.
void FeatureFlagsV2::applyRemoteEntry(const std::string& key, const std::string& value,
                                      std::vector<FeatureFlag*>& overridden) {
  // Built once and shared. It holds member pointers, not addresses, so it does not depend on which
  // instance asked first. When two names agree in their first ten characters, the earlier row of
  // kSwitches keeps the remote name.
  static const std::unordered_map<std::string, FeatureFlag V2::*> registry = [] {
    std::unordered_map<std::string, FeatureFlag V2::*> byRemoteName;
    for (const Switch& s : kSwitches) {
      const std::string remoteName = std::string(s.name).substr(0, FeatureFlag::kGaConfigKeyLength);
      if (!byRemoteName.emplace(remoteName, s.flag).second)
        Log::info("GA config key already exists for " + remoteName + ". Ignoring " + s.name);
    }
    return byRemoteName;
  }();
  // A usable key has at least one character of name and one of letter.
  if (key.size() < 2) return;
  const std::string letter = key.substr(key.size() - 1);
  const std::string name = key.substr(0, key.size() - 1);
  // The key "quickCamerB" splits into "quickCamer", the cut form of quickCamera, and the letter
  // "B".
  if (auto found = registry.find(name); found != registry.end()) {
    FeatureFlag& flag = this->*found->second;
    flag.letter = letter;
    // Only the exact text "true" turns the switch on; "True" or "1" gives off.
    flag.backendValue = value == "true";
    overridden.push_back(&flag);
    setDimension03(letter);
  } else if (name.starts_with(kExcludedLevelPrefix)) {
    registerExcludedLevel(key, value);
    setDimension03(letter);
  }
}

void FeatureFlagsV2::registerExcludedLevel(const std::string& key, const std::string& value) {
  int position = 0;
  if (!parseInt(value, position)) {
    Log::warning("Error parsing integer: " + value + " (remote key " + key + ")");
    return;
  }
  // The number is kept as sent, with no offset. A duplicate changes no answer, since
  // isLevelExcluded only asks whether the number is present.
  excludedLevels.push_back(position);
  Log::info("Registering excluded level " + std::to_string(position));
}

void FeatureFlagsV2::loadFlags() {
  for (FeatureFlag* flag : flags) flag->load();
}

void FeatureFlagsV2::saveFlags() {
  for (FeatureFlag* flag : flags) flag->save(false);
}

void FeatureFlagsV2::configureABTests() {
  if (int easier = GetConfigValue("Easier"); easier >= 0) setEasierAbTestValue(easier);
  if (int idleArcadeVariant = GetConfigValue("IdleArc"); idleArcadeVariant >= 0)
    setIdleArcadeAbTestValue(idleArcadeVariant);
}

int FeatureFlagsV2::GetConfigValue(const std::string& key) {
  const std::string remoteKey = key + "GA";
  try {
    const std::string value = Analytics::current().remoteConfigValue(remoteKey, "");
    int number = 0;
    // The parsed number serves only this warning. "12" parses and so passes quietly, yet
    // getValueAsInt still turns it into -1.
    if (!value.empty() && !parseInt(value, number))
      Log::warning("Remote value of " + remoteKey + " is not a number: " + value);
    return getValueAsInt(value);
  } catch (const std::exception& e) {
    Log::exception(e.what());
    return -1;
  }
}

int FeatureFlagsV2::getValueAsInt(const std::string& value) {
  // Accepts a single digit from 1 to 7, so '5' - '0' gives 5; an empty text, "0" and "12" all give
  // -1, which configureABTests takes as no variant.
  if (value.size() == 1 && value[0] >= '1' && value[0] <= '7') return value[0] - '0';
  return -1;
}

void FeatureFlagsV2::setEasierAbTestValue(int value) {
  static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  // The range test guards the array index: 3 reports "D", while -1 or 8 reports nothing and falls
  // to the default case below.
  if (value >= 0 && value < 8) setDimension03(kLetters[value]);
  switch (value) {
    case 1:
      if (AudioManager* audio = AudioManager::Instance.get()) audio->setMuted(true);
      break;
    case 2:
      if (auto* volume = TransformUtils::findInScene<engine::PostProcessVolume>(2)) volume->object().setActive(false);
      break;
    case 3:
      setAndSave(onlyForcedSwipeDetection, true);
      break;
    case 4:
      setAndSave(hitEnemyOnlyWhenTouched, false);
      break;
    case 5:
      setAndSave(previousLevelOrder, true);
      break;
    case 6:
      setAndSave(dontDieMoreThan3TimesPerLevel, true);
      break;
    case 7:
      // Variants 3 and 7 write the same switch in opposite directions, because its scene or stored
      // value may already be either one.
      setAndSave(onlyForcedSwipeDetection, false);
      break;
    default:
      break;
  }
  Log::info("setEasierAbTestValue: " + std::to_string(value));
}

void FeatureFlagsV2::setIdleArcadeAbTestValue(int value) {
  switch (value) {
    case 0:
      setDimension03("I");
      break;
    case 1:
      setDimension03("J");
      setAndSave(idleArcade, false);
      break;
    case 2:
      setDimension03("K");
      setAndSave(moreLimbsOnParkour, false);
      setAndSave(dontMaintainFootRotation, false);
      setAndSave(orientToCamera, false);
      break;
    default:
      break;
  }
}

bool FeatureFlagsV2::isLevelExcluded(int levelIndex) const {
  return std::find(excludedLevels.begin(), excludedLevels.end(), levelIndex) != excludedLevels.end();
}

namespace {

const engine::TypeRegistration<FeatureFlagsV2, engine::Behaviour> registration("FeatureFlagsV2", [](auto& t) {
  // Each switch is registered as a record under its own name. FeatureFlag describes only its `ios`
  // and `android` parts, so the remote letter and value never come from the scene.
  for (const Switch& s : kSwitches) t.field(s.name, s.flag);
  t.field("defaultAudioListenerVolume", &V2::defaultAudioListenerVolume);
});

}  // namespace
}  // namespace vandoly
