#pragma once
// A World with an English and a French locale and "Levels" and "UI" tables,
// and texts bound to them the way screen templates bind theirs.
#include <string>

#include "engine/services/Localization.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

class LocalizedTextFixture : public engine::testing::WorldTest {
 protected:
  LocalizedTextFixture() {
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    content.write("Localization/Locales.json",
                  R"({"locales": [{"code": "en", "name": "English"}, {"code": "fr", "name": "French"}]})");
    content.write("Localization/Levels.json", R"({"entries": [
        {"id": 7, "key": "Welcome", "texts": {"en": "Dance now!", "fr": "Danse maintenant !"}},
        {"id": 8, "key": "Welcome2", "texts": {"en": "Jump!"}}]})");
    content.write("Localization/UI.json", R"({"entries": [
        {"id": 7, "key": "Retry", "texts": {"en": "Try again", "fr": "Réessayer"}}]})");
  }
  ~LocalizedTextFixture() override { engine::Preferences::close(); }

  // A text with its binder wired to it; the binder starts off.
  engine::Text& boundText(const std::string& name, const std::string& shown, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = makeObject(name, parent);
    auto* text = o.addComponent<engine::Text>();
    text->text = shown;
    auto* binder = o.addComponent<engine::LocalizedStringBinder>();
    binder->setEnabled(false);
    binder->onStringUpdated.persistentCalls.push_back({engine::Ref<engine::Object>(text), "Text.setText", {}});
    return *text;
  }
  static engine::LocalizedStringBinder& binderOf(engine::Text& text) {
    return *text.object().getComponent<engine::LocalizedStringBinder>();
  }
  void selectLocale(const std::string& code) {
    engine::Localization::current().selectLocale(code);
    stepFrames(1);
  }

  engine::testing::TempContentFolder content;
};

}  // namespace vandoly::testing
