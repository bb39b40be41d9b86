#pragma once
// Walks a colour-coded layout texture for the level authoring tools.
//
//   TextureColorScanner scanner(texture);
//   while (scanner.next()) {
//     std::vector<IntVec2> cells;
//     if (scanner.isColor(groundColor)) scanner.fill(cells);
//   }
//
// Column 0 holds the palette; shapes are drawn from column 1. The scan runs
// column by column from the left, each column from the bottom row up, and
// returns every opaque pixel a fill has not consumed, once. A pixel with
// alpha exactly 0 is empty space; two colours are the same when red, green
// and blue are equal. Neighbours share an edge. The fills use an explicit
// stack in the order left, right, below, above, so a shape of any size fits.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "game/common/IntVec2.h"

namespace engine {
class Texture2D;
}

namespace vandoly {

class ScannedShape;

class TextureColorScanner {
 public:
  // The texture is read once here and may go afterwards.
  explicit TextureColorScanner(const engine::Texture2D& texture);
  static std::unique_ptr<TextureColorScanner> create(const engine::Texture2D& texture);

  void initializeColorIndexes();
  bool next();
  // Every cell of the current colour connected to the current pixel, in
  // depth-first order; passes through cells an earlier fill consumed.
  void fill(std::vector<IntVec2>& outList);
  // The straight run through the current pixel: left and right first, and
  // below and above only when neither belongs to it. Stops at consumed cells.
  void fillLine(std::vector<IntVec2>& outList);

  void mark(int x, int y);
  void tag(int x, int y, ScannedShape* object);
  ScannedShape* getTag(int x, int y) const;
  bool withinBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int x() const { return xOffset_; }
  int y() const { return yOffset_; }
  IntVec2 coord() const { return {xOffset_, yOffset_}; }
  const engine::Color& color() const { return currentColor_; }
  bool transparent() const { return currentColor_.a == 0.0f; }
  int index() const { return getColorIndex(currentColor_); }
  // Throws std::out_of_range "Index not defined for color".
  int getColorIndex(const engine::Color& color) const;
  std::vector<engine::Color>& getIndexedColors() { return indexedColor_; }
  std::optional<engine::Color> recognizeColor(int x, int y) const;
  bool isColorSameAsCurrentColor(int x, int y, const engine::Color& color) const;
  bool isColor(const engine::Color& color) const { return compareColor(currentColor_, color); }
  int width() const { return width_; }
  int height() const { return height_; }

  static bool compareColor(const engine::Color& a, const engine::Color& b);
  static bool compareColor(const engine::Color& pixelColor, float r, float g, float b);

 private:
  size_t cell(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }
  bool opaque(int x, int y) const { return pixels_[cell(x, y)].a != 0; }
  bool sameRgb(int x, int y, const engine::Color32& c) const;
  // True the first time a cell is seen in the running fill.
  bool visitOnce(int x, int y);
  void startFill();

  int width_ = 0;
  int height_ = 0;
  std::vector<engine::Color32> pixels_;  // rows from the bottom
  int xOffset_ = 1;
  int yOffset_ = -1;
  bool exhausted_ = false;
  std::vector<engine::Color> indexedColor_;
  engine::Color currentColor_;
  std::vector<bool> marked_;
  std::vector<ScannedShape*> tags_;
  // The visited set of a fill: cells stamped with the running fill's number,
  // so no fill clears or allocates a set of its own.
  std::vector<std::uint32_t> visitedStamp_;
  std::uint32_t fillStamp_ = 0;
};

}  // namespace vandoly
