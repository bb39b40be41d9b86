/*
 * Checks two components that react to a changing text: one places an image beside it, the other
 * widens the text's own rectangle. The fixture writes a small string table in two languages to a
 * temporary content folder, and its helper binds a title to a string binder that passes each new
 * string to the text. Changing the entry or the locale sets the text, and one frame later the
 * fitters must have followed the new width. The helpers keep objects inactive while fields are
 * set, because the fitters do their setup on going live.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneHost.h"
#include "engine/services/Localization.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PositionImageNextToText.h"
#include "game/ui/ResizeTextRectTransformToFitText.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// A canvas at scale 2 with a best-fit title bound to an entry whose French
// text is much longer than the English one.
class TextFitterTest : public engine::testing::WorldTest {
 protected:
  // The string table is written before any title or binder exists, so the first lookup already
  // finds entry 3 in both languages.
  TextFitterTest() {
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    content.write("Localization/Locales.json",
                  R"({"locales": [{"code": "en", "name": "English"}, {"code": "fr", "name": "French"}]})");
    content.write("Localization/UI.json",
                  R"({"entries": [{"id": 3, "key": "Play", "texts": {"en": "Play", "fr": "Jouer tout de suite"}}]})");
    canvas = makeObject("Canvas").addComponent<engine::Canvas>();
    canvas->setScaleFactor(2.0f);
  }
  ~TextFitterTest() override { engine::Preferences::close(); }

  // Inactive until the caller has added its fitter.
  engine::Text& boundTitle(const char* name) {
    engine::SceneObject& o = makeObject(name, &canvas->object());
    o.setActive(false);
    auto* text = o.addComponent<engine::Text>();
    // Lower case on purpose: seeing "PLAY" later shows that a fitter has put the first text into
    // capitals.
    text->text = "play";
    text->resizeTextForBestFit = true;
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    engine::RectTransform::of(o).setSizeDelta({300.0f, 60.0f});
    auto* binder = o.addComponent<engine::LocalizedStringBinder>();
    // Without this call the binder would look up its string but never pass it on to the text.
    binder->onStringUpdated.persistentCalls.push_back({engine::Ref<engine::Object>(text), "Text.setText", {}});
    return *text;
  }
  // Fields set before it goes live, as content sets them.
  PositionImageNextToText& iconBeside(engine::Text& title) {
    engine::SceneObject& o = makeObject("Icon", &canvas->object());
    o.setActive(false);
    auto* icon = o.addComponent<PositionImageNextToText>();
    icon->text = &title;
    icon->margin = 8.0f;
    o.setActive(true);
    return *icon;
  }
  // The best-fit size is in pixels, while fontSize is in canvas units, hence the division. The
  // cast drops the fraction: 81 pixels at 2 per unit give 40.5 and thus 40.
  static int fittedSize(engine::Text& t) {
    return static_cast<int>(static_cast<float>(t.fontSizeUsedForBestFit()) / t.pixelsPerUnit());
  }

  engine::testing::TempContentFolder content;
  engine::Canvas* canvas = nullptr;
};

// The image sits at half the text's preferred width plus its margin of 8, so a width of 100 gives
// x = 58. Only x is driven; y keeps the 25 set here.
TEST_F(TextFitterTest, AnImageBesideATextFollowsItsWidthOneFrameAfterALanguageChange) {
  engine::Text& title = boundTitle("Title");
  title.object().setActive(true);
  PositionImageNextToText& icon = iconBeside(title);
  engine::RectTransform::of(icon).setAnchoredPosition({0.0f, 25.0f});
  EXPECT_EQ(title.text, "PLAY");  // upper-cased on creation

  title.getComponent<engine::LocalizedStringBinder>()->setLocalizedString({"UI", 3});
  stepFrames(1);
  const float englishX = engine::RectTransform::of(icon).anchoredPosition().x;
  EXPECT_FLOAT_EQ(englishX, title.preferredWidth() * 0.5f + 8.0f);
  EXPECT_FLOAT_EQ(engine::RectTransform::of(icon).anchoredPosition().y, 25.0f);
  EXPECT_EQ(title.fontSize, fittedSize(title));

  engine::Localization::current().selectLocale("fr");
  stepFrames(1);
  // Strings that arrive through the binder are shown as written; the capitals apply only to the
  // first text.
  EXPECT_EQ(title.text, "Jouer tout de suite");
  EXPECT_FLOAT_EQ(engine::RectTransform::of(icon).anchoredPosition().x, title.preferredWidth() * 0.5f + 8.0f);
  EXPECT_GT(engine::RectTransform::of(icon).anchoredPosition().x, englishX);
  EXPECT_EQ(title.fontSize, fittedSize(title));
}

// The new width is the preferred width plus the margin, counted once: 100 would become 120. The
// height stays at the 60 from the helper.
TEST_F(TextFitterTest, ATextRectangleWidensToItsTextAndKeepsItsHeight) {
  engine::Text& label = boundTitle("Label");
  auto* resizer = label.object().addComponent<ResizeTextRectTransformToFitText>();
  resizer->margin = 20.0f;
  label.object().setActive(true);
  EXPECT_EQ(resizer->text.get(), &label);
  EXPECT_EQ(label.text, "PLAY");
  stepFrames(1);
  const engine::Rect r = engine::RectTransform::of(label).rect();
  EXPECT_FLOAT_EQ(r.width, label.preferredWidth() + 20.0f);
  EXPECT_FLOAT_EQ(r.height, 60.0f);

  resizer->fit();
  // The text changes after fit() was called, and the width a frame later must still match the new
  // text, so the measuring may not happen inside the call.
  label.text = "A MUCH LONGER LABEL";
  stepFrames(1);
  EXPECT_FLOAT_EQ(engine::RectTransform::of(label).rect().width, label.preferredWidth() + 20.0f);
}

TEST_F(TextFitterTest, AFitterDestroyedBeforeItsTextStopsListening) {
  engine::Text& title = boundTitle("Title");
  title.object().setActive(true);
  // The image is destroyed at once while the title lives on. The string set next would reach a
  // listener left behind, and that listener would work on a destroyed component.
  engine::destroyImmediate(&iconBeside(title).object());
  title.getComponent<engine::LocalizedStringBinder>()->setLocalizedString({"UI", 3});
  stepFrames(1);
  EXPECT_EQ(title.text, "Play");
}

}  // namespace
}  // namespace vandoly
