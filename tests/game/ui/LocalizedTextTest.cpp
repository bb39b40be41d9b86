/*
 * Checks how localized strings reach text components and what other components then do with them:
 * upper case, removed exclamation marks, fonts, voice-over and button dimming. Most tests use a
 * text and a string binder on one object, with the binder off at first, from a fixture holding
 * English and French tables. A title or a test points the binder at an entry; enabling it writes
 * the string, and a change of language writes it again. Id 7 exists in both tables with different
 * words, so the text shown also tells which table was used.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/ui/ButtonText.h"
#include "game/ui/CapitalizeLocalizedText.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/LocalizedTitle.h"
#include "game/ui/OverrideTextFontForLocale.h"
#include "game/ui/RemoveExclamationMarksFromLocalizedText.h"
#include "game/ui/UISelectionBoxButtonText.h"
#include "game/ui/VoiceOverLocalizedText.h"
#include "tests/game/ui/LocalizedTextFixture.h"

namespace vandoly {
namespace {

using LocalizedTitleTest = testing::LocalizedTextFixture;

// A key id of 0 stands for no entry, in which case the fallback is the title itself.
LocalizedTitle title(std::string fallback, std::int64_t keyId, std::string table = "Levels") {
  LocalizedTitle t;
  t.title = std::move(fallback);
  t.localizedTitle = {std::move(table), keyId};
  return t;
}

TEST_F(LocalizedTitleTest, KeyIdZeroShowsTheFallbackInEveryLanguageAndLeavesTheBinderOff) {
  engine::Text& text = boundText("Title", "old");
  // Switched on first, so the test proves that setTitle turns the binder off; left on, it could
  // overwrite the fallback at the next language change.
  binderOf(text).setEnabled(true);
  title("Level one", 0).setTitle(text);
  EXPECT_EQ(text.text, "Level one");
  EXPECT_FALSE(binderOf(text).enabled());
  selectLocale("fr");
  EXPECT_EQ(text.text, "Level one");
}

TEST_F(LocalizedTitleTest, AKeyIdBindsTheTextToTheEntryWhichFollowsTheLanguage) {
  engine::Text& text = boundText("Title", "old");
  title("Fallback", 7).setTitle(text);
  EXPECT_TRUE(binderOf(text).enabled());
  EXPECT_EQ(text.text, "Dance now!");
  selectLocale("fr");
  EXPECT_EQ(text.text, "Danse maintenant !");

  // No French text for entry 8: the fallback stays.
  title("Jump (fallback)", 8).setTitle(text);
  EXPECT_EQ(text.text, "Jump (fallback)");
}

TEST_F(LocalizedTitleTest, WithoutABinderTheFallbackShows) {
  engine::Text& plain = *makeObject("Plain").addComponent<engine::Text>();
  // Id 7 is a real entry, so it is the missing binder alone that brings up the fallback.
  title("Level one", 7).setTitle(plain);
  EXPECT_EQ(plain.text, "Level one");
}

TEST_F(LocalizedTitleTest, TheTableIsTheReferencesOwnUITitlesAlwaysUseUIAndNoneFallsBackToLevels) {
  EXPECT_EQ(title("", 7, "UI").getTableReference(), "UI");
  // The log keeps growing, so the check that nothing was logged has to come before the call that
  // logs.
  EXPECT_FALSE(log.contains("Unable to fine table reference name"));
  EXPECT_EQ(title("", 7, "").getTableReference(), "Levels");
  EXPECT_TRUE(log.contains("Unable to fine table reference name"));

  UILocalizedTitle screenTitle;
  // The reference names "Levels" on purpose. Entry 7 there reads "Dance now!", so "Try again"
  // proves that the UI table was used instead.
  screenTitle.localizedTitle = {"Levels", 7};
  engine::Text& text = boundText("Retry", "");
  screenTitle.setTitle(text);
  EXPECT_EQ(text.text, "Try again");
}

TEST_F(LocalizedTitleTest, IsEmptyCountsEveryKeyIdBelowOneAsEmpty) {
  struct Case {
    std::string fallback;
    std::int64_t keyId;
    bool empty;
  };
  // Either lack is enough: a key id below 1 is empty even with a fallback, and an empty fallback
  // is empty even with id 7.
  for (const Case& c : {Case{"Play", 0, true}, Case{"Play", -3, true}, Case{"", 7, true}, Case{"Play", 7, false}})
    EXPECT_EQ(title(c.fallback, c.keyId).isEmpty(), c.empty) << c.fallback << " " << c.keyId;
}

TEST_F(LocalizedTitleTest, AButtonTitleReachesEveryLiveTextBelowIt) {
  engine::SceneObject& buttonObject = makeObject("Button");
  auto* button = buttonObject.addComponent<engine::Button>();
  engine::Text& label = boundText("Label", "", &buttonObject);
  engine::Text& hidden = boundText("Hidden", "", &buttonObject);
  // Inactive texts are passed over, so this one keeps its empty string.
  hidden.object().setActive(false);
  title("Retry", 7, "UI").setTitle(*button);
  EXPECT_EQ(label.text, "Try again");
  EXPECT_EQ(hidden.text, "");
}

using LocalizedTextFilterTest = testing::LocalizedTextFixture;

TEST_F(LocalizedTextFilterTest, CapitalisedAndExclamationFreeTextsStaySoInEveryLanguage) {
  engine::Text& upper = boundText("Upper", "dance now!");
  upper.object().addComponent<CapitalizeLocalizedText>();
  engine::Text& calm = boundText("Calm", "dance now!");
  calm.object().addComponent<RemoveExclamationMarksFromLocalizedText>();
  // Both components have already changed the text that was there when they were added, before any
  // binder is on.
  EXPECT_EQ(upper.text, "DANCE NOW!");
  EXPECT_EQ(calm.text, "dance now");

  // Now the binder writes raw strings, so each filter has to work again on every update and not
  // just once.
  for (engine::Text* t : {&upper, &calm}) {
    binderOf(*t).setLocalizedString({"Levels", 7});
    binderOf(*t).setEnabled(true);
  }
  EXPECT_EQ(upper.text, "DANCE NOW!");
  EXPECT_EQ(calm.text, "Dance now");
  selectLocale("fr");
  EXPECT_EQ(upper.text, "DANSE MAINTENANT !");
  // Only the mark is removed. French puts a space before it, and that space stays at the end.
  EXPECT_EQ(calm.text, "Danse maintenant ");
}

TEST_F(LocalizedTextFilterTest, AFontOverrideAppliesOnlyInItsLocale) {
  for (const char* selected : {"en", "fr"}) {
    // The locale is chosen before the text is made, and each round uses a new text, so no font
    // carries over from the round before.
    engine::Localization::current().selectLocale(selected);
    engine::Text& text = boundText(std::string("Text-") + selected, "x");
    auto* override = text.object().addComponent<OverrideTextFontForLocale>();
    override->locale = "fr";
    override->font = "Serif";
    stepFrames(1);
    // The std::string makes this compare characters; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(text.font, std::string(selected) == "fr" ? "Serif" : "Default") << selected;
  }
}

class VoiceOverLocalizedTextTest : public testing::LocalizedTextFixture {
 protected:
  VoiceOverLocalizedTextTest() {
    auto* flags = makeObject("FeatureFlags").addComponent<FeatureFlags>();
    // Both flags are on, so that silence after the switch to French can be put down to the
    // repeated key and not to the language.
    flags->voiceOver = true;
    flags->voiceOverForNonEnglish = true;
    audio = makeObject("Audio").addComponent<AudioManager>();
    std::ifstream wav(VANDOLY_SOURCE_DIR "/content/VoiceOver/Welcome.wav", std::ios::binary);
    const std::vector<unsigned char> clip{std::istreambuf_iterator<char>(wav), {}};
    // One real clip is stored under both keys, because lines are told apart by key and not by
    // sound.
    for (const char* key : {"Welcome", "Welcome2"}) content.write(std::string("VoiceOver/") + key + ".wav", clip);
    line = &boundText("Line", "");
  }
  // The reference is set before the binder is enabled, so its first update already carries the
  // right entry. The frame step gives the voice-over time to react.
  void bind(std::int64_t keyId) {
    binderOf(*line).setLocalizedString({"Levels", keyId});
    binderOf(*line).setEnabled(true);
    stepFrames(1);
  }
  AudioManager* audio = nullptr;
  engine::Text* line = nullptr;
};

TEST_F(VoiceOverLocalizedTextTest, ALinePlaysOncePerEntryKey) {
  auto* voice = line->object().addComponent<VoiceOverLocalizedText>();
  EXPECT_EQ(voice->lastPlayedKey, "");  // unbound: nothing to say

  bind(7);
  EXPECT_EQ(voice->lastPlayedKey, "Welcome");
  EXPECT_EQ(audio->lastPlayedVoiceOver, "Welcome");

  // Cleared so that a replay would show up as a new value. The component's own lastPlayedKey is
  // left alone, as it would read the same either way.
  audio->lastPlayedVoiceOver.clear();
  bind(7);             // the same entry again
  selectLocale("fr");  // a new text, the same key
  selectLocale("en");
  EXPECT_EQ(audio->lastPlayedVoiceOver, "");

  bind(8);
  EXPECT_EQ(voice->lastPlayedKey, "Welcome2");
  EXPECT_EQ(audio->lastPlayedVoiceOver, "Welcome2");
}

using ButtonTextTest = testing::LocalizedTextFixture;

TEST_F(ButtonTextTest, ADisabledButtonShowsItsTextAtHalfTheStartAlpha) {
  engine::SceneObject& buttonObject = makeObject("Button");
  auto* button = buttonObject.addComponent<engine::Button>();
  engine::SceneObject& label = makeObject("Label", &buttonObject);
  auto* text = label.addComponent<engine::Text>();
  text->color = {0.2f, 0.4f, 0.6f, 0.8f};
  label.addComponent<ButtonText>();
  // A frame passes while the button is still enabled, so that the full colour is in place as the
  // start colour before dimming begins.
  stepFrames(1);

  button->interactable = false;
  stepFrames(1);
  // Half of the start alpha, 0.8 * 0.5 = 0.4, with the other channels untouched.
  EXPECT_FLOAT_EQ(text->color.a, 0.4f);
  EXPECT_FLOAT_EQ(text->color.r, 0.2f);
  stepFrames(3);
  EXPECT_FLOAT_EQ(text->color.a, 0.4f) << "halved once, not every frame";

  // The exact start colour has to come back, not the dimmed one scaled up.
  button->interactable = true;
  stepFrames(1);
  EXPECT_EQ(text->color, engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
}

using SelectionBoxTextTest = testing::LocalizedTextFixture;

TEST_F(SelectionBoxTextTest, TheTextIsTheFallbackAndTheBinderHoldsTheReference) {
  engine::Text& text = boundText("Choice", "Try");
  auto* holder = text.object().addComponent<UISelectionBoxButtonText>();
  // The fallback is whatever the text shows, so no separate copy of it is set here.
  EXPECT_EQ(holder->getLocalizationFallbackString(), "Try");
  holder->setLocalizedString("UI", 7);
  EXPECT_EQ(holder->getLocalizedStringKeyId(), 7);
  EXPECT_EQ(binderOf(text).localizedString(), (engine::LocalizedString{"UI", 7}));
}

using LanguageModelTest = testing::LocalizedTextFixture;

TEST_F(LanguageModelTest, AModelIsSelectedWhenItsLocaleIsAndAnUnknownOneNeverIs) {
  LanguageModel french;
  french.name = "French";
  french.locale = "fr";
  // No locale with this code is in the fixture's list, so selecting it has to fail.
  LanguageModel klingon;
  klingon.name = "Klingon";
  klingon.locale = "tlh";

  // English is in use at the start, so French being selected later is the result of select().
  EXPECT_FALSE(french.isLocaleSelected());
  EXPECT_TRUE(french.select());
  EXPECT_TRUE(french.isLocaleSelected());
  EXPECT_FALSE(klingon.select());
  EXPECT_FALSE(klingon.isLocaleSelected());
  EXPECT_TRUE(log.contains("Unrecognized locale: Klingon"));
  // The failed selection leaves the earlier choice, French, in place.
  EXPECT_EQ(engine::Localization::current().selectedLocale()->code, "fr");
}

}  // namespace
}  // namespace vandoly
