/*
 * Runs the localization service over locale lists and string tables written into a temporary
 * content folder, with the preference store beside them. The service reads its content when first
 * asked and not when it is obtained, and the tests use this to change files, settings or the
 * content root beforehand. Lookups then go from the selected locale to a table, an entry and its
 * text, and the caller's fallback is returned when a step finds nothing. Broken content is
 * expected to show in the log and never as an exception.
 */
#include "engine/services/LocalizationFromContent.h"

#include <gtest/gtest.h>

#include "engine/content/ContentFiles.h"
#include "engine/services/PreferenceStore.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// "en" has no culture on purpose, to show the default taken from the code.
const char* kLocales = R"({"locales": [
    {"code": "en", "name": "English"},
    {"code": "fr", "name": "French", "culture": "fr-FR"},
    {"code": "de", "name": "German", "culture": "de-DE"}]})";

// Entry 12 has no German text although "de" is an available locale, which gives the tests a text
// missing from an existing entry.
const char* kUiTable = R"({"entries": [
    {"id": 12, "key": "PlayButton", "texts": {"en": "Play", "fr": "Jouer"}}]})";

class LocalizationFromContentTest : public testing::WorldTest {
 protected:
  // `localization` is initialised before this body, so the service exists before the content root,
  // the store and the files do. It would find nothing if it loaded on construction.
  LocalizationFromContentTest() {
    ContentFiles::setRoot(content.path());
    Preferences::open(content.path() / "prefs");
    content.write("Localization/Locales.json", kLocales);
    content.write("Localization/UI.json", kUiTable);
  }
  // The content root and the open store are process-wide, so both are put back for the tests that
  // follow.
  ~LocalizationFromContentTest() override {
    Preferences::close();
    ContentFiles::setRoot("content");
  }

  // A new run over the same content and store.
  LocalizationFromContent& restart(std::unique_ptr<World>& run) {
    // The old store is closed before the same folder is opened again, so the new service sees what
    // was committed and not what the first one holds in memory.
    Preferences::close();
    Preferences::open(content.path() / "prefs");
    run = std::make_unique<World>();
    return LocalizationFromContent::of(*run);
  }

  testing::ServiceTestFolder content;
  LocalizationFromContent& localization = LocalizationFromContent::of(world);
};

std::vector<std::string> codes(const std::vector<Locale>& locales) {
  std::vector<std::string> out;
  for (const Locale& l : locales) out.push_back(l.code);
  return out;
}

TEST_F(LocalizationFromContentTest, TheCurrentServiceIsTheRunningWorldsOne) {
  EXPECT_EQ(&Localization::current(), static_cast<Localization*>(&localization));
}

TEST_F(LocalizationFromContentTest, LocalesComeFromContentWithTheStartupLocaleSelected) {
  EXPECT_EQ(codes(localization.availableLocales()), (std::vector<std::string>{"en", "fr", "de"}));
  EXPECT_EQ(localization.availableLocales()[0], (Locale{"en", "English", "en"}));  // culture defaults to the code
  EXPECT_EQ(localization.selectedLocale()->code, "en");
  EXPECT_EQ(localization.selectedCultureName(), "en");
  EXPECT_EQ(localization.findLocale("fr")->cultureName, "fr-FR");
  EXPECT_EQ(localization.findLocale("es"), nullptr);
}

TEST_F(LocalizationFromContentTest, TheSelectedLocaleIsStoredAndChosenAgainAfterARestart) {
  std::vector<std::string> heard;
  localization.selectedLocaleChanged.add([&](const Locale& l) { heard.push_back(l.code); });
  EXPECT_TRUE(localization.selectLocale("fr"));
  // The result tells whether the code is available and not whether the selection changed, so it is
  // true here too.
  EXPECT_TRUE(localization.selectLocale("fr"));  // no change, no notice
  EXPECT_EQ(heard, std::vector<std::string>{"fr"});
  EXPECT_EQ(localization.selectedCultureName(), "fr-FR");

  std::unique_ptr<World> next;
  EXPECT_EQ(restart(next).selectedLocale()->code, "fr");
}

TEST_F(LocalizationFromContentTest, AnUnavailableCodeIsRefusedAndTheSelectionStays) {
  EXPECT_FALSE(localization.selectLocale("es"));
  EXPECT_EQ(localization.selectedLocale()->code, "en");
  EXPECT_TRUE(log.contains("Localization: no locale \"es\" is available; the selection stays"));
}

TEST_F(LocalizationFromContentTest, AStartupLocaleThatIsNotAvailableFallsBackToTheFirst) {
  Preferences::setString(LocalizationFromContent::selectedLocaleKey, "es");  // stored by an older build
  // Neither the stored "es" nor the startup "pt" is in the list, so the first locale, "en", is
  // taken. The setting counts although the service already exists, because the selection is made
  // at the first query.
  localization.settings.startupLocale = "pt";
  EXPECT_EQ(localization.selectedLocale()->code, "en");
  World other;
  LocalizationFromContent& second = LocalizationFromContent::of(other);
  second.settings.startupLocale = "de";
  // This service shares the store with the first one. Had the fallback to "en" been stored as a
  // selection, it would win over the startup locale "de" here.
  EXPECT_EQ(second.selectedLocale()->code, "de");
}

TEST_F(LocalizationFromContentTest, TextsFollowTheSelectedLocaleWithTheCallersFallbackForAnythingMissing) {
  EXPECT_EQ(localization.text({"UI", 12}, "fallback"), "Play");
  localization.selectLocale("fr");
  EXPECT_EQ(localization.text({"UI", 12}, "fallback"), "Jouer");
  localization.selectLocale("de");  // the entry has no German text
  EXPECT_EQ(localization.text({"UI", 12}, "fallback"), "fallback");
  // The misses below come one step earlier than the German one: an id that is not in the table,
  // the id 0, and an empty table name.
  EXPECT_EQ(localization.text({"UI", 13}, "fallback"), "fallback");
  EXPECT_EQ(localization.text({"UI", 0}, "fallback"), "fallback");
  EXPECT_EQ(localization.text({"", 12}, "fallback"), "fallback");
  // The entry is found while "de" is still selected, so looking it up does not depend on there
  // being a text for the locale.
  EXPECT_EQ(localization.entry({"UI", 12})->key, "PlayButton");
}

TEST_F(LocalizationFromContentTest, AMissingTableGivesTheFallbackAndIsLoggedOnce) {
  EXPECT_EQ(localization.text({"Levels", 1}, "Level 1"), "Level 1");
  EXPECT_EQ(localization.text({"Levels", 2}, "Level 2"), "Level 2");
  // Two different ids were looked up, but the missing table is remembered and reported once.
  EXPECT_EQ(log.count("Localization: no string table \"Levels\""), 1);
  // A name that would leave the content folder names nothing.
  EXPECT_EQ(localization.table("../Localization/UI"), nullptr);
}

TEST_F(LocalizationFromContentTest, ATableWithADuplicateKeyIdIsAContentErrorNamingTheFile) {
  // The table has not been asked for yet in this test, so it can still be written here.
  content.write("Localization/Levels.json",
                R"({"entries": [{"id": 7, "texts": {"en": "A"}}, {"id": 7, "texts": {"en": "B"}}]})");
  EXPECT_EQ(localization.table("Levels"), nullptr);
  EXPECT_EQ(localization.text({"Levels", 7}, "fallback"), "fallback");
  std::string file = (content.path() / "Localization/Levels.json").string();
  EXPECT_TRUE(log.contains("Localization: string table \"Levels\" not loaded: " + file +
                           ", object \"entries[1]\", field \"id\": duplicate key id 7 (also entries[0])"));
  // Both table() and text() asked for the table, yet the failed load is neither repeated nor
  // logged again.
  EXPECT_EQ(log.count("duplicate key id 7"), 1);
}

TEST_F(LocalizationFromContentTest, ATableWithANumberBeyondDoubleRangeFallsBackAndIsLogged) {
  content.write("Localization/Levels.json", R"({"entries": [{"id": 1e309, "texts": {"en": "A"}}]})");
  EXPECT_EQ(localization.text({"Levels", 1}, "fallback"), "fallback");
  std::string file = (content.path() / "Localization/Levels.json").string();
  // The position is that of the number's last character: "1e309" fills columns 21 to 25.
  EXPECT_TRUE(log.contains("Localization: string table \"Levels\" not loaded: " + file +
                           ", line 1, column 25: number overflow parsing '1e309'"));
}

TEST_F(LocalizationFromContentTest, WithoutALocaleListNothingIsSelectedAndTextsFallBack) {
  // The UI table stays in place, so the text falls back below because no locale is selected and
  // not because its table is gone.
  std::filesystem::remove(content.path() / "Localization/Locales.json");
  EXPECT_TRUE(localization.availableLocales().empty());
  EXPECT_EQ(localization.selectedLocale(), nullptr);
  EXPECT_EQ(localization.selectedCultureName(), "");
  EXPECT_EQ(localization.text({"UI", 12}, "fallback"), "fallback");
  EXPECT_TRUE(log.contains("Localization: no locale list"));
}

TEST_F(LocalizationFromContentTest, ABrokenLocaleListIsLoggedNamingTheFileAndGivesNoLocales) {
  // `message` is a fragment that has to appear in the log next to the path of the file.
  struct Case {
    const char* json;
    const char* message;
  };
  for (const Case& c : {Case{R"({"locales": [{"code": "en", "name": "E"}, {"code": "en", "name": "F"}]})",
                             R"(object "locales[1]", field "code": duplicate locale code "en" (also locales[0]))"},
                        Case{R"({"locales": [{"name": "E"}]})", R"(field "code": missing)"},
                        Case{R"({"locales": [{"code": "", "name": "E"}]})", "a locale code cannot be empty"},
                        Case{R"({"locales": [{"code": "en", "name": 3}]})", R"(field "name": expected a string)"},
                        Case{R"({"locales": {"en": "English"}})", R"(a locale list is {"locales": [)"},
                        Case{R"({"locales": [)", "Locales.json"}}) {
    SCOPED_TRACE(c.json);
    content.write("Localization/Locales.json", c.json);
    // A new World brings a service that has not read a list yet, so no earlier case can answer for
    // this one.
    World fresh;
    LocalizationFromContent& broken = LocalizationFromContent::of(fresh);
    EXPECT_TRUE(broken.availableLocales().empty());
    EXPECT_TRUE(log.contains((content.path() / "Localization/Locales.json").string()));
    EXPECT_TRUE(log.contains(c.message));
    log.clear();
  }
}

TEST_F(LocalizationFromContentTest, TheShippedContentLoadsWithEnglishFirst) {
  // The root moves before the first query, so the files written by the fixture are not read. The
  // store is still the empty temporary one, which leaves the choice to the startup locale.
  ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "content");
  ASSERT_FALSE(localization.availableLocales().empty());
  EXPECT_EQ(localization.selectedCultureName(), "en");
  EXPECT_NE(localization.table("UI"), nullptr);
  EXPECT_NE(localization.table("Levels"), nullptr);
  // This has to follow the lookups above, because it judges what loading the list and both tables
  // logged. A warning or an error fails the test and shows its text.
  for (const LogEntry& entry : log.entries()) EXPECT_EQ(entry.level, LogLevel::Info) << entry.text;
}

}  // namespace
}  // namespace engine
