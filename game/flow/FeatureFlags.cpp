/*
 * Keeps the settings in step with the preference store and turns remote variant numbers into
 * setting changes. One table pairs each stored key with a pointer to its field, and loading and
 * saving both walk it, so the two cannot drift apart. Each variant setter hands a small table of
 * rows to applyVariant, which reports the letter, runs the row's change and saves. The setters
 * count on loadState having run first, because a save writes the whole table and would otherwise
 * replace stored values with scene values.
 */
#include "game/flow/FeatureFlags.h"

#include <functional>
#include <initializer_list>
#include <variant>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TimeUtils.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly {

using engine::Preferences;
using FF = FeatureFlags;

namespace {

// Ties a preference key to a member pointer. The alternative held by the variant also decides how
// the value is stored: as a bool, an int or a float.
struct StoredField {
  // Keys must be unique and stay fixed. After a rename the old value is no longer found, and the
  // field falls back to its default on devices that had it stored.
  const char* key;
  std::variant<bool FF::*, int FF::*, float FF::*> field;
};

// Every stored field and its key. "vibrationEnabled" keeps the settings
// panel's switch between runs, which would otherwise return to its scene
// value at every start.
const StoredField kStoredFields[] = {
    {"vibrationEnabled", &FF::vibrationEnabled},
    {"abWifiRequiredConfigKey", &FF::wifiRequired},
    {"abAdBeforeWinConfigKey", &FF::adBeforeWin},
    {"abDynamicDifficultyConfigKey", &FF::dynamicDifficulty},
    {"abShowReplayButtonConfigKey", &FF::showReplayButton},
    {"abNoAdAfterStoryConfigKey", &FF::noAdAfterStoryLevel},
    {"abDelayRV30ConfigKey", &FF::delay30AfterRV},
    {"abGemButtonConfigKey", &FF::showGemButton},
    {"abAdAfterFailConfigKey", &FF::adAfterFail},
    {"abDynamicCutSceneSkipConfigKey", &FF::dynamicCutSceneSkip},
    {"abWelcomeBack", &FF::welcomeBack},
    {"emulateSeasonDelaySinceLaunch", &FF::emulateDelaySinceLaunch},
    {"abAdDelayWhenNoTouchTrigger", &FF::adDelayWhenNoTouchTriggerAtLevelStartAndEnd},
    {"abAdDelayWhenNoTouch", &FF::adDelayWhenNoTouch},
    {"abStoryEconomNov", &FF::storyEconomy},
    {"abGemRv300", &FF::gemRv300},
    {"abNoAdAfterFailNov", &FF::noAdAfterFail},
    {"abNoAdAfterRvNov", &FF::noAdAfterRv},
    {"abHapticsDefIndex", &FF::hapticsDefinitionIndex},
    {"abToonShader", &FF::toonShader},
    {"abLevelsOn", &FF::levelsOn},
    {"abGuidePointBrushing", &FF::guidePointBrushing},
    {"abMusic", &FF::music},
    {"abVoiceOver", &FF::voiceOver},
    {"abSpecialLevels", &FF::specialLevels},
    {"abFasterContinueBtn", &FF::fasterContinueButton},
    {"abFasterSecondContinueBtn", &FF::fasterSecondContinueButton},
    {"abAllowEasyBasedOnLevelDuration", &FF::allowEasyBasedOnLevelDuration},
    {"abSkipButton", &FF::skipButton},
    {"abVipForRv", &FF::vipForRv},
    {"abLouderSfx", &FF::louderSfx},
    {"abLevelOrderConfigKey", &FF::abLevelOrder},
    {"abDelaySecondStoryLevel", &FF::delaySecondStoryLevel},
    {"abFirstStoryLevelFree", &FF::firstStoryLevelFree},
    {"abEasierStart", &FF::easierStart},
    {"abVoiceOverForNonEnglish", &FF::voiceOverForNonEnglish},
    {"abStrictNoWifi", &FF::strictNoWifi},
    {"abDoNotShowGemButton", &FF::doNotShowGemButton},
    {"abShowHomeDecoConfigKey", &FF::showHomeDeco},
    {"abCurrencyMultiplierConfigKey", &FF::currencyMultiplier},
    {"abCurrencyMultiplierAfterStoryConfigKey", &FF::showCurrencyMultiplierAfterStory},
    {"abAllowAdDuringFirstStoryLevelConfigKey", &FF::allowAdDuringFirstStoryLevel},
    {"abNotifs2", &FF::notifications},
    {"abNotifs2Days", &FF::notificationDays},
    {"abRequireDelayForNotifs", &FF::requireDelayForNotifs},
    {"abDoubleNotifs", &FF::doubleNotification},
    {"abContinuousVibrationConfigKey", &FF::continuousVibration},
    {"tsAppFirstLaunch", &FF::firstLaunch},
    {"tessmoOriginalAppVersion", &FF::originalAppVersion},
};

// One row of a variant setter: the variant number, the analytics dimension
// (1 or 2) and its letter, and what the variant changes.
struct Variant {
  // The number is matched by equality and is not a position in the table, so a table may have
  // gaps.
  int value;
  int dimension;
  const char* letter;
  // Left empty when a row only reports its letter. applyVariant tests it first, because calling an
  // empty std::function throws.
  std::function<void(FF&)> apply;
};

// Without an ad manager the call is dropped, so a row that only tunes advertisements then changes
// no behaviour.
void withAds(const std::function<void(QuorrelAdManager&)>& call) {
  if (QuorrelAdManager* ads = QuorrelAdManager::Instance.get()) call(*ads);
}

// The first row whose number matches is applied and the search ends. Given 2,
// setRvTuningAbTestValue passes over rows 0 and 1, reports "C" in dimension 2, sets vipForRv and
// noAdAfterRv, and saves. A row changes only what it names and nothing is reset beforehand, so a
// variant that needs a setting off has to say so.
void applyVariant(FF& flags, std::initializer_list<Variant> table, int value) {
  for (const Variant& row : table) {
    if (row.value != value) continue;
    engine::Analytics::current().setCustomDimension(row.dimension, row.letter);
    if (row.apply) row.apply(flags);
    break;
  }
  // Reached for an unmatched number too: no letter is reported and no field changes, but the
  // current values are still written.
  flags.saveState();
}

void logVariant(const char* setter, int value) {
  engine::Log::info(std::string(setter) + ": " + std::to_string(value));
}

// Sets the delay and its trigger together, so the rows that use it differ only in the number of
// seconds.
void noTouchInterstitials(FF& f, float delay) {
  f.adDelayWhenNoTouch = delay;
  f.adDelayWhenNoTouchTriggerAtLevelStartAndEnd = true;
}

// Sets the switch and the day count as a pair, so notifications are not turned on with the day
// count left at its default of 0.
void notify(FF& f, int days) {
  f.notifications = true;
  f.notificationDays = days;
}

}  // namespace

void FeatureFlags::onCreate() {
  Instance = this;
  // The hook looks up Instance on each call instead of capturing a value. That is why it can be
  // installed before loadState: it sees the restored flag, follows later changes, and answers
  // false when there is no instance.
  TimeUtils::minutesCountAsHours = [] { return Instance && Instance->emulateDelaySinceLaunch; };
  loadState();
}

void FeatureFlags::loadState() {
  // Each field's current value is its default; these two have their own.
  firstLaunch = true;
  // Only a default, used while nothing is stored. If the first save happens under version 1.2 and
  // the app is later updated to 1.4, the default is 1.4 but the stored 1.2 wins, so the field
  // keeps the older number.
  originalAppVersion = currentAppVersion;
  // Each field is passed as its own default, so a key missing from the store leaves the field as
  // it was. This is how a setting added to the table later starts from its scene value.
  for (const StoredField& stored : kStoredFields) {
    std::visit(
        [&](auto member) {
          auto& field = this->*member;
          using T = std::remove_reference_t<decltype(field)>;
          // The field's type picks the store call at compile time. Float is the final else, so a
          // fourth type added to the variant would land in the float branch unless it gets a
          // branch of its own, here and in saveState.
          if constexpr (std::is_same_v<T, bool>)
            field = PersistenceUtils::getBool(stored.key, field);
          else if constexpr (std::is_same_v<T, int>)
            field = Preferences::getInt(stored.key, field);
          else
            field = Preferences::getFloat(stored.key, field);
        },
        stored.field);
  }
}

// Writes the whole table, not just what changed, so the first save fixes the current value of
// every listed setting. If levelsOn is -1 at that moment, a later build with 20 in its scene still
// loads -1 on that device.
void FeatureFlags::saveState() {
  for (const StoredField& stored : kStoredFields) {
    std::visit(
        [&](auto member) {
          // The reference is const, so the type must lose its const as well as its reference. With
          // remove_reference alone T would be `const bool`, match neither test, and be stored as a
          // float.
          const auto& field = this->*member;
          using T = std::remove_cvref_t<decltype(field)>;
          if constexpr (std::is_same_v<T, bool>)
            PersistenceUtils::setBool(stored.key, field);
          else if constexpr (std::is_same_v<T, int>)
            Preferences::setInt(stored.key, field);
          else
            Preferences::setFloat(stored.key, field);
        },
        stored.field);
  }
  // One flush after the loop covers all the writes, instead of one per field.
  Preferences::save();
}

bool FeatureFlags::getPersistedBool(const std::string& key, bool defaultValue) const {
  return PersistenceUtils::getPersistedBool(key, defaultValue);
}

// Goes straight to the store helper, so no field of this object changes, even for a key that
// kStoredFields also lists.
void FeatureFlags::setPersistedBool(const std::string& key, bool value) {
  PersistenceUtils::setPersistedBool(key, value);
}

// Saving at once makes the next start load false in place of the default true. Saves made before
// this call store true again, so ordinary setting changes do not end the first launch.
void FeatureFlags::acknowledgeFirstLaunch() {
  firstLaunch = false;
  saveState();
}

void FeatureFlags::setInterstitialTuningAbTestValue(int value) {
  // Rows 1, 2, 3 and 6 act on the ad manager and change no field here, so saveState keeps nothing
  // of them. Rows 4 and 5 set stored flags, which come back at the next start without the setter
  // being called.
  applyVariant(*this,
               {{0, 1, "A", {}},
                {1, 1, "B", [](FF&) { withAds([](auto& ads) { ads.forceInterstitialLevel(4); }); }},
                {2, 1, "C", [](FF&) { withAds([](auto& ads) { ads.forceInterstitialAdCooldown(15); }); }},
                {3, 1, "D", [](FF&) { withAds([](auto& ads) { ads.forceInterstitialAdCooldown(25); }); }},
                {4, 1, "E", [](FF& f) { f.adBeforeWin = true; }},
                {5, 1, "F", [](FF& f) { f.skipButton = true; }},
                {6, 1, "G", [](FF&) { withAds([](auto& ads) { ads.forceInterstitialLevel(3); }); }}},
               value);
  logVariant("setInterstitialTuningAbTestValue", value);
}

void FeatureFlags::setRvTuningAbTestValue(int value) {
  // Letters have meaning only together with the test that is running: "C" in dimension 2 stands
  // for vipForRv with noAdAfterRv here, but for firstStoryLevelFree in setLessFrictionAbTestValue.
  applyVariant(*this,
               {{0, 2, "A", {}},
                {1, 2, "B", [](FF& f) { f.skipButton = true; }},
                {2, 2, "C", [](FF& f) { f.vipForRv = f.noAdAfterRv = true; }},
                {3, 2, "D", [](FF& f) { f.noAdAfterRv = true; }},
                {4, 2, "E", [](FF& f) { f.louderSfx = true; }},
                {5, 2, "F", [](FF& f) { f.guidePointBrushing = false; }}},
               value);
  logVariant("setRvTuningAbTestValue", value);
}

void FeatureFlags::setLessFrictionAbTestValue(int value) {
  // Letters follow the order of the rows, not the numbers: 6 has no row, so 7 reports "G". Rows 7
  // and 8 write wifiRequired both ways because the field is stored, and leaving it out would keep
  // whatever an earlier run saved.
  applyVariant(*this,
               {{0, 2, "A", {}},
                {1, 2, "B", [](FF& f) { f.delaySecondStoryLevel = true; }},
                {2, 2, "C", [](FF& f) { f.firstStoryLevelFree = true; }},
                {3, 2, "D", [](FF& f) { f.easierStart = true; }},
                {4, 2, "E", [](FF& f) { f.skipButton = true; }},
                {5, 2, "F", [](FF& f) { f.vipForRv = f.noAdAfterRv = true; }},
                {7, 2, "G", [](FF& f) { f.wifiRequired = true; }},
                {8, 2, "H", [](FF& f) { f.wifiRequired = false; }},
                {9, 2, "I", [](FF& f) { f.louderSfx = true; }}},
               value);
  logVariant("setLessFrictionAbTestValue", value);
}

void FeatureFlags::setNoTouchInterstitialsAbTestValue(int value) {
  // Variants 1 to 3 differ only in the delay, 7, 10 or 15 seconds, with the start-and-end trigger
  // on. Variant 4 uses 15 seconds with that trigger off.
  applyVariant(*this,
               {{0, 1, "A", {}},
                {1, 1, "B", [](FF& f) { noTouchInterstitials(f, 7); }},
                {2, 1, "C", [](FF& f) { noTouchInterstitials(f, 10); }},
                {3, 1, "D", [](FF& f) { noTouchInterstitials(f, 15); }},
                {4, 1, "E",
                 [](FF& f) {
                   f.adDelayWhenNoTouchTriggerAtLevelStartAndEnd = false;
                   f.adDelayWhenNoTouch = 15;
                   // Called once both fields hold their new values, so whatever the ad manager
                   // reads from these settings is already the new pair.
                   withAds([](auto& ads) { ads.evaluateFeatureFlags(); });
                 }},
                {5, 1, "F", [](FF& f) { f.strictNoWifi = true; }},
                {6, 1, "G", [](FF& f) { f.louderSfx = true; }},
                {7, 1, "H", [](FF&) { withAds([](auto& ads) { ads.forceInterstitialAdCooldown(20); }); }},
                {8, 1, "I", [](FF& f) { f.doNotShowGemButton = true; }}},
               value);
  logVariant("setNoTouchInterstitialsAbTestValue", value);
}

// The only setter without a log line.
void FeatureFlags::setMultiplierAbTestValue(int value) {
  // The table spans two dimensions: rows 0 to 4 report in dimension 1, rows 5 to 7 in dimension 2.
  // Row 7 reports "H" and changes nothing.
  applyVariant(*this,
               {{0, 1, "A", {}},
                {1, 1, "B", [](FF& f) { f.showHomeDeco = f.currencyMultiplier = true; }},
                {2, 1, "C",
                 [](FF& f) {
                   f.showHomeDeco = true;
                   // Written out although false is the declared default, since a scene value or an
                   // earlier save may have turned the multiplier on.
                   f.currencyMultiplier = false;
                 }},
                {3, 1, "D", [](FF& f) { f.currencyMultiplier = f.showCurrencyMultiplierAfterStory = true; }},
                {4, 1, "E", [](FF& f) { f.allowAdDuringFirstStoryLevel = true; }},
                {5, 2, "F", [](FF& f) { notify(f, 1); }},
                {6, 2, "G", [](FF& f) { notify(f, 2); }},
                {7, 2, "H", {}}},
               value);
}

void FeatureFlags::setNotifsAbTestValue(int value) {
  // Rows 3 and 4 repeat rows 1 and 2, one day and two days, and add the second notification.
  applyVariant(*this,
               {{0, 2, "A", {}},
                {1, 2, "B", [](FF& f) { notify(f, 1); }},
                {2, 2, "C", [](FF& f) { notify(f, 2); }},
                {3, 2, "D",
                 [](FF& f) {
                   notify(f, 1);
                   f.doubleNotification = true;
                 }},
                {4, 2, "E",
                 [](FF& f) {
                   notify(f, 2);
                   f.doubleNotification = true;
                 }}},
               value);
  logVariant("setNotifsAbTestValue", value);
}

namespace {

// These names belong to the scene data and are separate from the preference keys: `storyEconomy`
// here is "abStoryEconomNov" in the store. A new setting needs a row here to take a scene value
// and one in kStoredFields to outlive a restart; noBoostOnStoryProgression has only the first.
const engine::TypeRegistration<FeatureFlags, engine::Behaviour> registration("FeatureFlags", [](auto& t) {
  t.field("debugLoggingEnabled", &FF::debugLoggingEnabled)
      .field("useGreenCircleHints", &FF::useGreenCircleHints)
      .field("useFlatColorGreenCircleHints", &FF::useFlatColorGreenCircleHints)
      .field("useThickerCircleHints", &FF::useThickerCircleHints)
      .field("useMockAds", &FF::useMockAds)
      .field("vibrationEnabled", &FF::vibrationEnabled)
      .field("showDebugLevelNavigationButtons", &FF::showDebugLevelNavigationButtons)
      .field("easierGame", &FF::easierGame)
      .field("wifiRequired", &FF::wifiRequired)
      .field("adBeforeWin", &FF::adBeforeWin)
      .field("dynamicDifficulty", &FF::dynamicDifficulty)
      .field("showReplayButton", &FF::showReplayButton)
      .field("noAdAfterStoryLevel", &FF::noAdAfterStoryLevel)
      .field("delay30AfterRV", &FF::delay30AfterRV)
      .field("showGemButton", &FF::showGemButton)
      .field("adAfterFail", &FF::adAfterFail)
      .field("dynamicCutSceneSkip", &FF::dynamicCutSceneSkip)
      .field("welcomeBack", &FF::welcomeBack)
      .field("emulateDelaySinceLaunch", &FF::emulateDelaySinceLaunch)
      .field("adDelayWhenNoTouchTriggerAtLevelStartAndEnd", &FF::adDelayWhenNoTouchTriggerAtLevelStartAndEnd)
      .field("adDelayWhenNoTouch", &FF::adDelayWhenNoTouch)
      .field("storyEconomy", &FF::storyEconomy)
      .field("gemRv300", &FF::gemRv300)
      .field("noAdAfterFail", &FF::noAdAfterFail)
      .field("noAdAfterRv", &FF::noAdAfterRv)
      .field("testHapticsForLowEndDevices", &FF::testHapticsForLowEndDevices)
      .field("hapticsDefinitionIndex", &FF::hapticsDefinitionIndex)
      .field("toonShader", &FF::toonShader)
      .field("levelsOn", &FF::levelsOn)
      .field("guidePointBrushing", &FF::guidePointBrushing)
      .field("music", &FF::music)
      .field("voiceOver", &FF::voiceOver)
      .field("specialLevels", &FF::specialLevels)
      .field("fasterContinueButton", &FF::fasterContinueButton)
      .field("fasterSecondContinueButton", &FF::fasterSecondContinueButton)
      .field("allowEasyBasedOnLevelDuration", &FF::allowEasyBasedOnLevelDuration)
      .field("skipButton", &FF::skipButton)
      .field("vipForRv", &FF::vipForRv)
      .field("louderSfx", &FF::louderSfx)
      .field("abLevelOrder", &FF::abLevelOrder)
      .field("delaySecondStoryLevel", &FF::delaySecondStoryLevel)
      .field("firstStoryLevelFree", &FF::firstStoryLevelFree)
      .field("easierStart", &FF::easierStart)
      .field("voiceOverForNonEnglish", &FF::voiceOverForNonEnglish)
      .field("strictNoWifi", &FF::strictNoWifi)
      .field("doNotShowGemButton", &FF::doNotShowGemButton)
      .field("showHomeDeco", &FF::showHomeDeco)
      .field("currencyMultiplier", &FF::currencyMultiplier)
      .field("showCurrencyMultiplierAfterStory", &FF::showCurrencyMultiplierAfterStory)
      .field("allowAdDuringFirstStoryLevel", &FF::allowAdDuringFirstStoryLevel)
      .field("notifications", &FF::notifications)
      .field("notificationDays", &FF::notificationDays)
      .field("requireDelayForNotifs", &FF::requireDelayForNotifs)
      .field("doubleNotification", &FF::doubleNotification)
      .field("continuousVibration", &FF::continuousVibration)
      .field("noBoostOnStoryProgression", &FF::noBoostOnStoryProgression)
      .field("firstLaunch", &FF::firstLaunch)
      .field("originalAppVersion", &FF::originalAppVersion)
      .field("currentAppVersion", &FF::currentAppVersion)
      .field("isTestActive", &FF::isTestActive)
      .field("activeTestKey", &FF::activeTestKey)
      .field("activeTestValue", &FF::activeTestValue);
});

}  // namespace
}  // namespace vandoly
