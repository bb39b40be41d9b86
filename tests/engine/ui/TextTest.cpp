/*
 * Checks the path from a marked-up string to a size on screen: RichText splits it into styled
 * runs, TextMetrics gives those runs widths and breaks them into lines, and Text uses both to
 * answer for preferred size and best fit. The parser and metrics tests need no scene. The Text
 * tests mostly run on a canvas, because best fit answers in pixels while font size and preferred
 * size are in canvas units. Widths are fixed fractions of the font size per character and a line
 * is 1.15 times that size high, so expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/ListenerList.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

// Anything that is not a valid tag is kept letter by letter. If an opening tag is refused for its
// value, as with "#12" or "big", its closing tag has nothing to close and stays in the text too.
TEST(RichTextParse, StylesRunsAndKeepsWhatIsNotATag) {
  struct Case {
    const char* markup;
    const char* plain;
  };
  const Case cases[] = {
      {"<b>Bold</b> text", "Bold text"},
      {"<color=#FF0000>red</color><color=red>red</color>", "redred"},
      {"a<br>b", "a\nb"},
      {"<size=+10>big</size>", "big"},
      {"<B>case</B>", "case"},
      {"x < y > z", "x < y > z"},
      {"<unknown>kept</unknown>", "<unknown>kept</unknown>"},
      {"</b>stray close", "</b>stray close"},
      {"<color=#12>bad colour</color>", "<color=#12>bad colour</color>"},
      {"<size=big>bad size</size>", "<size=big>bad size</size>"},
      {"<<b>x</b>", "<x"},
      {"unclosed <b", "unclosed <b"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::plainText(c.markup), c.plain) << c.markup;
}

// The first closing colour tag ends the inner colour only, so the third run is green again. In the
// second part, closing bold leaves italic on. An alpha of 80 in hex is 128 of 255.
TEST(RichTextParse, NestedTagsCloseTheInnermostOfTheirName) {
  auto runs = RichText::parse("<color=#00FF00>g<color=#0000FF80>b</color>g</color><b><i>bi</b>i</i>", 20.0f);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "g");
  EXPECT_EQ(*runs[0].style.color, Color(0, 1, 0, 1));
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_NEAR(runs[1].style.color->a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(*runs[2].style.color, Color(0, 1, 0, 1));
  EXPECT_TRUE(runs[3].style.bold && runs[3].style.italic);
  EXPECT_FALSE(runs[4].style.bold);
  EXPECT_TRUE(runs[4].style.italic);
  EXPECT_FALSE(runs[4].style.color.has_value());
}

// The result is a factor on the base size of 20, not a size: "30" gives 30 / 20 = 1.5, "+10" gives
// the same, and "-5" gives 15 / 20 = 0.75. Quotes around a value are dropped.
TEST(RichTextParse, SizesResolveAgainstTheBaseSize) {
  struct Case {
    const char* value;
    float scale;
  };
  const Case cases[] = {{"30", 1.5f}, {"150%", 1.5f}, {"2em", 2.0f}, {"+10", 1.5f}, {"-5", 0.75f}, {"'40'", 2.0f}};
  for (const Case& c : cases) {
    auto runs = RichText::parse(std::string("<size=") + c.value + ">x</size>", 20.0f);
    ASSERT_EQ(runs.size(), 1u) << c.value;
    EXPECT_FLOAT_EQ(runs[0].style.sizeScale, c.scale) << c.value;
  }
  EXPECT_EQ(RichText::parseColor("#fff"), Color(1, 1, 1, 1));
  EXPECT_EQ(RichText::parseColor("Orange"), Color(1, 0.647f, 0, 1));
  // An unreadable colour yields no value, so the caller can tell it from a real colour.
  EXPECT_FALSE(RichText::parseColor("#ggg").has_value());
}

TEST(TextMetricsLayout, WrapsAtSpacesAndBreaksLongWords) {
  // Each word is 4 * 0.52 * 10 = 20.8 wide; both with the space would need 44.4, more than the 30
  // allowed.
  const std::vector<TextRun> words{{"aaaa bbbb", {}}};  // 'a' and 'b' are 0.52 em, space 0.28
  auto lines = TextMetrics::layout(words, 10.0f, 30.0f);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].width, 20.8f);  // the space at the break is dropped
  EXPECT_FLOAT_EQ(lines[1].width, 20.8f);
  EXPECT_FLOAT_EQ(lines[0].height, 11.5f);

  const std::vector<TextRun> longWord{{"aaaaaaaaaa", {}}};
  // Four letters take 20.8 of the 21 units, and a fifth would need 26.
  EXPECT_EQ(TextMetrics::layout(longWord, 10.0f, 21.0f).size(), 3u);  // 4 + 4 + 2 letters
  // A width of 0 means no limit, not that nothing fits.
  EXPECT_EQ(TextMetrics::layout(longWord, 10.0f, 0.0f).size(), 1u);
  EXPECT_FLOAT_EQ(TextMetrics::advance(0x00E9, false), 0.6f);  // one non-ASCII character
  // Two characters of two UTF-8 bytes each. The width of 12 is 2 * 0.6 * 10, so it is characters
  // that are counted and not bytes.
  const std::vector<TextRun> accented{{"\xC3\xA9\xC3\xA9", {}}};
  EXPECT_FLOAT_EQ(TextMetrics::widestLine(TextMetrics::layout(accented, 10.0f, 0.0f)), 12.0f);
}

class TextTest : public testing::UiTest {
 protected:
  Text& text(Vec2 size, const std::string& content) {
    Text& t = makeElement<Text>("Text", canvas, {0, 0}, size);
    t.text = content;
    return t;
  }
  Canvas& canvas = makeCanvas();
};

TEST_F(TextTest, ListenerListsNamingSetTextWriteTheText) {
  Text& t = text({50, 50}, "Play");
  ListenerList<std::string> delivered;
  // The method is found by this string, so the listener stops working if the name under which
  // setText is registered changes.
  delivered.persistentCalls.push_back({Ref<Object>(&t), "Text.setText", {}});
  delivered.invoke("Jouer");
  EXPECT_EQ(t.text, "Jouer");
}

TEST_F(TextTest, PreferredWidthIsTheWidestLineAtTheFontSize) {
  Text& t = text({50, 50}, "MW\nii <b>i</b>");
  t.fontSize = 20;
  // "MW" is 34 wide; the second line has more characters but is only 4 * 0.28 * 20 = 22.4.
  EXPECT_FLOAT_EQ(t.preferredWidth(), 2 * 0.85f * 20);
  t.text = "<size=40>ii</size>";
  EXPECT_FLOAT_EQ(t.preferredWidth(), 2 * 0.28f * 40);
  // With rich text off the tags are ordinary characters, and they count in the width as well.
  t.supportRichText = false;
  EXPECT_EQ(t.plainText(), "<size=40>ii</size>");
  EXPECT_FLOAT_EQ(UiLayout::preferredWidth(t.rectTransform()), t.preferredWidth());
  // The canvas object has no text to ask for a width, so the answer is 0.
  EXPECT_EQ(UiLayout::preferredWidth(canvas.rectTransform()), 0.0f);
}

// Sizes are whole numbers rounded down, since rounding up would overflow: 19.8 gives 19. With
// Overflow both width and height limit the size, and the answer stays between the component's
// minimum and maximum.
TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  struct Case {
    Vec2 rect;
    const char* content;
    HorizontalWrapMode wrap;
    int chosen;  // pixels, at scale 1
  };
  // "CONTINUE": seven capitals of 0.68 em and an I of 0.28: 5.04 em.
  const Case cases[] = {
      {{400, 100}, "CONTINUE", HorizontalWrapMode::Overflow, 40},  // the maximum fits
      {{100, 100}, "CONTINUE", HorizontalWrapMode::Overflow, 19},  // 100 / 5.04 = 19.8
      {{400, 20}, "CONTINUE", HorizontalWrapMode::Overflow, 17},   // 20 / 1.15 = 17.4
      // Wrapping only the height counts: at 28 "CONTINUE NOW" takes three lines
      // (the long word breaks), 3 * 1.15 * 28 = 96.6 high; at 29 it needs four.
      {{100, 100}, "CONTINUE NOW", HorizontalWrapMode::Wrap, 28},
      {{10, 10}, "CONTINUE", HorizontalWrapMode::Overflow, 10},  // nothing fits: the minimum
  };
  for (const Case& c : cases) {
    Text& t = text(c.rect, c.content);
    t.resizeTextForBestFit = true;
    t.horizontalOverflow = c.wrap;
    EXPECT_EQ(t.fontSizeUsedForBestFit(), c.chosen) << c.content << " in " << c.rect.x << " x " << c.rect.y;
  }
}

TEST_F(TextTest, BestFitSizeInPixelsDividesBackIntoAFittingFontSize) {
  // What the continue button does: font size = chosen pixels / pixels per unit, then read the width.
  auto* scaler = canvas.object().addComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};  // 1080 wide screen: 0.5625 pixels per unit
  Text& t = text({300, 60}, "CONTINUE");
  t.resizeTextForBestFit = true;
  t.resizeTextMaxSize = 60;
  t.horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_FLOAT_EQ(t.pixelsPerUnit(), 0.5625f);
  const int pixels = t.fontSizeUsedForBestFit();
  EXPECT_EQ(pixels, 29);  // 60 / 1.15 = 52.2 units = 29.3 pixels
  // The cast cuts 51.56 down to 51, which keeps the text within the box. The height was the limit
  // here, so the width of 257 leaves room in the 300 units.
  t.fontSize = static_cast<int>(static_cast<float>(pixels) / t.pixelsPerUnit());
  EXPECT_EQ(t.fontSize, 51);
  EXPECT_LE(t.preferredWidth(), 300.0f);
  EXPECT_FLOAT_EQ(t.preferredWidth(), 5.04f * 51);
}

// There is no scaler, so one unit is one pixel and the font size comes back unchanged. The longer
// text wraps at the box width, and the height follows the number of lines.
TEST_F(TextTest, WithoutBestFitTheUsedSizeIsTheFontSizeInPixels) {
  Text& t = text({100, 100}, "x");
  t.fontSize = 30;
  EXPECT_EQ(t.fontSizeUsedForBestFit(), 30);
  EXPECT_EQ(t.lineCount(), 1);
  t.text = "a b c d e f g h i j k l m n";
  EXPECT_GT(t.lineCount(), 1);
  EXPECT_FLOAT_EQ(t.preferredHeight(), static_cast<float>(t.lineCount()) * 30 * 1.15f);
}

// With no canvas above it there is no scale to ask for, so the text must fall back to 1 and not
// reach through the null canvas.
TEST_F(TextTest, TextAloneInTheWorldCountsOnePixelPerUnit) {
  Text* world = makeObject("Sign").addComponent<Text>();
  EXPECT_EQ(world->pixelsPerUnit(), 1.0f);
  EXPECT_EQ(world->canvas(), nullptr);
}

}  // namespace
}  // namespace engine
