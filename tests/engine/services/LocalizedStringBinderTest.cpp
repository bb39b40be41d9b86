#include "engine/services/LocalizedStringBinder.h"

#include <gtest/gtest.h>

#include "engine/content/ContentFiles.h"
#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizationFromContent.h"
#include "engine/services/PreferenceStore.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Stands in for a UI text: content wires the binder to its setText.
class BoundText : public Behaviour {
 public:
  std::string text;
  // Counts deliveries, so that a repeated delivery of the same text can be told from none.
  int updates = 0;
  void setText(std::string value) {
    text = std::move(value);
    ++updates;
  }
};

// The wiring in bind() names "BinderTestText.setText", which can only be found because the type
// and the operation are registered here.
const TypeRegistration<BoundText, Behaviour> boundTextType("BinderTestText",
                                                           [](auto& t) { t.operation("setText", &BoundText::setText); });

class LocalizedStringBinderTest : public testing::WorldTest {
 protected:
  LocalizedStringBinderTest() {
    ContentFiles::setRoot(content.path());
    // A store in memory keeps a locale selected in one test from being the stored choice in the
    // next.
    Preferences::use(PreferenceStore::inMemory());
    content.write("Localization/Locales.json",
                  R"({"locales": [{"code": "en", "name": "English"}, {"code": "fr", "name": "French"}]})");
    // Entry 8 has no French text, for the tests of a missing translation.
    content.write("Localization/Levels.json", R"({"entries": [
        {"id": 7, "key": "Level7Title", "texts": {"en": "Dance!", "fr": "Danse !"}},
        {"id": 8, "key": "Level8Title", "texts": {"en": "Run"}}]})");
  }
  ~LocalizedStringBinderTest() override {
    Preferences::close();
    ContentFiles::setRoot("content");
  }

  // A text object with a binder wired to it as content would wire it, bound
  // to `reference` before it goes live.
  LocalizedStringBinder& bind(const LocalizedString& reference, const std::string& name = "Title") {
    SceneObject& object = makeObject(name);
    // While the object is inactive the new binder does not go live, so the reference and the
    // listener can be set first. Activating it at the end then makes the first delivery, which is
    // why bound texts start with one update.
    object.setActive(false);
    BoundText& text = *object.addComponent<BoundText>();
    LocalizedStringBinder& binder = *object.addComponent<LocalizedStringBinder>();
    binder.stringReference = reference;
    binder.onStringUpdated.persistentCalls.push_back({Ref<Object>(&text), "BinderTestText.setText", {}});
    object.setActive(true);
    return binder;
  }
  static BoundText& textOf(LocalizedStringBinder& binder) { return *binder.getComponent<BoundText>(); }

  testing::ServiceTestFolder content;
  Localization& localization = Localization::current();
};

TEST_F(LocalizedStringBinderTest, BoundTextsShowTheEntryAndRefreshOnEveryLocaleChange) {
  LocalizedStringBinder& title = bind({"Levels", 7}, "Title");
  LocalizedStringBinder& other = bind({"Levels", 7}, "Other");
  EXPECT_EQ(textOf(title).text, "Dance!");

  localization.selectLocale("fr");
  EXPECT_EQ(textOf(title).text, "Danse !");
  EXPECT_EQ(textOf(other).text, "Danse !");

  localization.selectLocale("en");
  EXPECT_EQ(textOf(title).text, "Dance!");
  // One delivery came from going live, one from "fr" and one from going back to "en".
  EXPECT_EQ(textOf(title).updates, 3);
}

TEST_F(LocalizedStringBinderTest, ADisabledBinderLeavesItsTextAloneUntilEnabledAgain) {
  LocalizedStringBinder& title = bind({"Levels", 7});
  title.setEnabled(false);
  localization.selectLocale("fr");
  // Even an explicit refresh is ignored while the binder is disabled, so the count stays at the 1
  // from going live.
  title.refresh();
  EXPECT_EQ(textOf(title).text, "Dance!");
  EXPECT_EQ(textOf(title).updates, 1);

  title.setEnabled(true);  // catches up with the locale chosen meanwhile
  EXPECT_EQ(textOf(title).text, "Danse !");
}

TEST_F(LocalizedStringBinderTest, ADestroyedBinderHearsNoMoreLocaleChanges) {
  LocalizedStringBinder& title = bind({"Levels", 7});
  // Taken now because textOf() goes through the binder. Only the binder component is destroyed
  // below, so the text component stays on its object and can still be read.
  BoundText* text = &textOf(title);
  destroyImmediate(&title);
  localization.selectLocale("fr");
  EXPECT_EQ(text->text, "Dance!");
}

TEST_F(LocalizedStringBinderTest, SettingAReferenceDeliversAtOnceAndRefreshDeliversAgain) {
  LocalizedStringBinder& title = bind({});
  EXPECT_EQ(textOf(title).updates, 0);  // an empty reference binds nothing
  title.setLocalizedString({"Levels", 8});
  EXPECT_EQ(textOf(title).text, "Run");
  title.refresh();
  // The text is "Run" both times, and only the count shows that refresh delivered it again.
  EXPECT_EQ(textOf(title).updates, 2);
  EXPECT_EQ(title.entryKeyName(), "Level8Title");
}

TEST_F(LocalizedStringBinderTest, AMissingTextLeavesTheCallersFallbackAndIsLogged) {
  LocalizedStringBinder& title = bind({"Levels", 8});
  localization.selectLocale("fr");  // entry 8 has no French text
  // No empty or fallback text is sent to the listener, so the English one stays on show.
  EXPECT_EQ(textOf(title).text, "Run");
  // The message names the object, here the default name given by bind().
  EXPECT_TRUE(log.contains("LocalizedStringBinder on \"Title\": no text for key id 8 of table \"Levels\" in locale \"fr\""));

  title.setLocalizedString({"Levels", 99});
  EXPECT_EQ(textOf(title).text, "Run");
  EXPECT_EQ(title.entryKeyName(), "");
  title.setLocalizedString({"Missing", 7});
  EXPECT_EQ(title.entryKeyName(), "");
  // The single update is the one from going live. The missing French text, the unknown id 99 and
  // the missing table delivered nothing.
  EXPECT_EQ(textOf(title).updates, 1);
}

TEST_F(LocalizedStringBinderTest, TheKeyNameStaysAcrossLocales) {
  LocalizedStringBinder& title = bind({"Levels", 7});
  localization.selectLocale("fr");
  // The key name belongs to the entry and not to one of its texts, so it is the same under each
  // locale.
  EXPECT_EQ(title.entryKeyName(), "Level7Title");
  EXPECT_EQ(title.entry()->id, 7);
}

TEST_F(LocalizedStringBinderTest, ContentSetsTheReferenceAndTheListenersThroughTheRegistry) {
  const TypeInfo& type = TypeRegistry::instance().get("LocalizedStringBinder");
  EXPECT_NE(type.findField("stringReference"), nullptr);
  EXPECT_NE(type.findField("onStringUpdated"), nullptr);
  EXPECT_NE(type.findField("enabled"), nullptr);
  EXPECT_NE(type.findOperation("refresh"), nullptr);

  SceneObject& object = makeObject("FromContent");
  LocalizedStringBinder& binder = *object.addComponent<LocalizedStringBinder>();
  // Reading a field takes a context that resolves object references. A table name and a key id
  // hold none, so a null answer is enough.
  struct NoReferences : ReadContext {
    Object* resolve(const std::string&) override { return nullptr; }
  } context;
  // "table" and "keyId" are the member names under which content has to write a reference.
  type.findField("stringReference")->read(Json::parse(R"({"table": "Levels", "keyId": 7})"), binder, context);
  EXPECT_EQ(binder.stringReference, (LocalizedString{"Levels", 7}));
}

}  // namespace
}  // namespace engine
