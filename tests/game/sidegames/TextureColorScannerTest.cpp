/*
 * Runs the colour scanner over tiny images drawn as rows of letters and compares the pixels it
 * returns, in order. A scanner is used as a loop: next() moves to the next pixel that is neither
 * clear nor marked, and a fill collects the shape around it and marks its cells so that next()
 * passes over them. Column 0 is a palette: the scan starts at column 1, and the palette gives each
 * colour its index. The order of cells is part of what is tested, so a change in how the scanner
 * walks the image shows up here even when the shapes stay the same.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/sidegames/TextureColorScanner.h"
#include "tests/game/sidegames/LayoutImage.h"

namespace vandoly {
namespace {

using engine::Color;

// 'A' and 'a' differ only in alpha; 'z' is red with alpha 0.
const std::map<char, Color> kLegend{{'A', Color::red},
                                    {'a', Color(1.0f, 0.0f, 0.0f, 0.5f)},
                                    {'B', Color::blue},
                                    {'z', Color(1.0f, 0.0f, 0.0f, 0.0f)}};

// Flood spreads to the four side neighbours; Line takes a single straight run, horizontal or
// vertical.
enum class Fill { Flood, Line };

// Collects the shapes of an image in scan order. The loop relies on each fill marking what it
// returns; otherwise next() would stop at the same shape again, one cell further on.
std::vector<std::vector<IntVec2>> shapes(const engine::Texture2D& texture, Fill fill) {
  TextureColorScanner scanner(texture);
  std::vector<std::vector<IntVec2>> result;
  while (scanner.next()) {
    std::vector<IntVec2> cells;
    fill == Fill::Flood ? scanner.fill(cells) : scanner.fillLine(cells);
    result.push_back(cells);
  }
  return result;
}

TEST(TextureColorScannerTest, ShapesOfSmallLayouts) {
  // Both levels of expected are ordered: shapes as the scan meets them, and cells as the fill adds
  // them.
  struct Case {
    std::string name;
    std::vector<std::string> rows;
    Fill fill;
    std::vector<std::vector<IntVec2>> expected;
  };
  // Cells are {column, row}, and row 0 is the last string. The flood goes depth first: in the two
  // by two block it starts at (1,0), steps right to (2,0), up to (2,1) and then left to (1,1),
  // where a breadth-first fill would reach (1,1) before (2,1). An image one pixel wide is all
  // palette, so it has no shapes.
  const std::vector<Case> cases{
      {"one pixel wide", {"A", "A"}, Fill::Flood, {}},
      {"first pixel at row 0 of column 1", {".A.", "AA."}, Fill::Flood, {{{1, 0}, {0, 0}, {1, 1}}}},
      {"flood order left right below above", {".AA", ".AA"}, Fill::Flood, {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}}},
      {"corners touching are two shapes", {"..A", ".A."}, Fill::Flood, {{{1, 0}}, {{2, 1}}}},
      {"alpha apart but not zero is one colour", {".Aa"}, Fill::Flood, {{{1, 0}, {2, 0}}}},
      {"alpha zero is never returned nor filled", {".AzA"}, Fill::Flood, {{{1, 0}}, {{3, 0}}}},
      {"isolated pixel flood", {"...", ".A."}, Fill::Flood, {{{1, 0}}}},
      {"isolated pixel line", {"...", ".A."}, Fill::Line, {{{1, 0}}}},
      {"other colours stop a fill", {".AB"}, Fill::Flood, {{{1, 0}}, {{2, 0}}}},
      // From the corner the horizontal arm wins; the upright arm comes back cell by cell.
      {"L from its corner keeps the horizontal arm",
       {".A..", ".A..", ".AAA"},
       Fill::Line,
       {{{1, 0}, {2, 0}, {3, 0}}, {{1, 1}, {1, 2}}}},
      {"vertical run from its lowest pixel", {".A", ".A", ".A"}, Fill::Line, {{{1, 0}, {1, 1}, {1, 2}}}},
      {"a shape beside a palette pixel of its colour takes it",
       {"AA"},
       Fill::Flood,
       {{{1, 0}, {0, 0}}}},
  };
  for (const Case& c : cases) {
    const auto texture = testing::layoutImage(c.rows, kLegend);
    EXPECT_EQ(shapes(*texture, c.fill), c.expected) << c.name;
  }
}

TEST(TextureColorScannerTest, ScanVisitsColumnsFromOneAndRowsBottomUpOnce) {
  // Nothing is filled here, so next() alone walks the image. Cell (2,1) is clear and left out, and
  // two cells of the same colour side by side are both visited.
  const auto texture = testing::layoutImage({"AAB", "AB.", "ABB"}, kLegend);
  TextureColorScanner scanner(*texture);
  std::vector<IntVec2> order;
  while (scanner.next()) order.push_back(scanner.coord());
  EXPECT_EQ(order, (std::vector<IntVec2>{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 2}}));
  EXPECT_FALSE(scanner.next());
  EXPECT_FALSE(scanner.next());
}

TEST(TextureColorScannerTest, FloodFillPassesThroughCellsAnEarlierFillMarked) {
  const auto texture = testing::layoutImage({".AAA"}, kLegend);
  TextureColorScanner scanner(*texture);
  ASSERT_TRUE(scanner.next());
  std::vector<IntVec2> line;
  scanner.fillLine(line);
  std::vector<IntVec2> again;
  // The line fill has already marked all three cells. The flood still returns them, so marks hide
  // cells from next() but do not stop fill().
  scanner.fill(again);
  EXPECT_EQ(again, line);
  EXPECT_FALSE(scanner.next());
  std::vector<IntVec2> lineAgain;
  // Once the scan has ended, a line fill adds nothing to the list.
  scanner.fillLine(lineAgain);
  EXPECT_TRUE(lineAgain.empty());
}

TEST(TextureColorScannerTest, PaletteIsColumnZeroUpToTheFirstGap) {
  // Read from the bottom, column 0 holds blue, half-clear red, a gap and blue again. The palette
  // ends at the gap, so the top pixel adds no entry.
  const auto texture = testing::layoutImage({"B.", "..", "a.", "BA"}, kLegend);
  TextureColorScanner scanner(*texture);
  ASSERT_EQ(scanner.getIndexedColors().size(), 2u);
  EXPECT_EQ(scanner.getColorIndex(Color::blue), 0);
  // The palette pixel has alpha 0.5 and the colour asked for has alpha 1; the lookup still matches
  // them.
  EXPECT_EQ(scanner.getColorIndex(Color::red), 1);
  ASSERT_TRUE(scanner.next());
  // The first scanned pixel is the red one at (1,0), and red is the second palette entry.
  EXPECT_EQ(scanner.index(), 1);
  // The inner catch checks the message and throws again, because the outer macro passes only if
  // the exception reaches it.
  EXPECT_THROW(
      {
        try {
          (void)scanner.getColorIndex(Color::green);
        } catch (const std::out_of_range& e) {
          EXPECT_STREQ(e.what(), "Index not defined for color");
          throw;
        }
      },
      std::out_of_range);
}

TEST(TextureColorScannerTest, EmptyPaletteKnowsNoColour) {
  const auto texture = testing::layoutImage({".A"}, kLegend);
  TextureColorScanner scanner(*texture);
  EXPECT_TRUE(scanner.getIndexedColors().empty());
  EXPECT_THROW((void)scanner.getColorIndex(Color::red), std::out_of_range);
}

TEST(TextureColorScannerTest, TagsAndMarksOutsideTheImageAreIgnored) {
  const auto texture = testing::layoutImage({".A"}, kLegend);
  TextureColorScanner scanner(*texture);
  scanner.mark(5, 5);
  scanner.tag(-1, 0, nullptr);
  EXPECT_EQ(scanner.getTag(9, 9), nullptr);
  EXPECT_FALSE(scanner.withinBounds(2, 0));
  // The pixel at (0,0) is clear, so there is no colour to recognise, and this is an empty result
  // and not an exception.
  EXPECT_FALSE(scanner.recognizeColor(0, 0).has_value());
  // Alpha 0.3 against 1.0 still counts as the same colour.
  EXPECT_TRUE(scanner.isColorSameAsCurrentColor(1, 0, Color(1.0f, 0.0f, 0.0f, 0.3f)));
  // This marks the only coloured pixel outside the palette, which leaves the scan nothing to stop
  // at.
  scanner.mark(1, 0);
  EXPECT_FALSE(scanner.next());
}

TEST(TextureColorScannerTest, LargeShapeFillsWithoutDeepRecursion) {
  // The image has one colour throughout, so the flood starting in column 1 also takes column 0 and
  // returns all 262,656 cells. A fill that called itself once per cell could need that many nested
  // calls.
  engine::Texture2D texture(513, 512);
  std::vector<Color> pixels(static_cast<size_t>(513 * 512), Color::red);
  texture.setPixels(pixels);
  TextureColorScanner scanner(texture);
  ASSERT_TRUE(scanner.next());
  std::vector<IntVec2> cells;
  scanner.fill(cells);
  EXPECT_EQ(cells.size(), 513u * 512u);
  EXPECT_FALSE(scanner.next());
}

}  // namespace
}  // namespace vandoly
