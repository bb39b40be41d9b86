/*
 * Walks a texture's pixels and groups them by colour. next() stops at each opaque, unmarked pixel;
 * fill and fillLine then start from that pixel, collect connected cells of its colour and mark
 * them, so that next() passes over them later. Marks and tags are kept per pixel for the scanner's
 * lifetime, whereas the visited stamps matter only within one fill.
 */
#include "game/sidegames/TextureColorScanner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Texture2D.h"

namespace vandoly {

using engine::Color;
using engine::Color32;

TextureColorScanner::TextureColorScanner(const engine::Texture2D& texture)
    : width_(texture.width()),
      height_(texture.height()),
      pixels_(texture.getPixels32()),
      marked_(pixels_.size(), false),
      tags_(pixels_.size(), nullptr) {
  initializeColorIndexes();
}

std::unique_ptr<TextureColorScanner> TextureColorScanner::create(const engine::Texture2D& texture) {
  return std::make_unique<TextureColorScanner>(texture);
}

// Reads the first column from row 0 up to the first pixel that is not opaque; a colour's row is
// its index.
void TextureColorScanner::initializeColorIndexes() {
  if (width_ < 1) return;
  for (int row = 0; row < height_ && opaque(0, row); ++row) {
    indexedColor_.push_back(Color::fromBytes(pixels_[cell(0, row)]));
  }
}

// Goes column by column, resuming one row past the last hit: after (2, 5) comes (2, 6), and when
// that column is done, (3, 0). Once the end is reached, further calls return false at once.
bool TextureColorScanner::next() {
  if (exhausted_) return false;
  int column = xOffset_;
  int row = yOffset_ + 1;
  for (; column < width_; ++column, row = 0) {
    for (; row < height_; ++row) {
      if (opaque(column, row) && !marked_[cell(column, row)]) {
        xOffset_ = column;
        yOffset_ = row;
        currentColor_ = Color::fromBytes(pixels_[cell(column, row)]);
        return true;
      }
    }
  }
  exhausted_ = true;
  return false;
}

// Exact byte match; alpha matters only in that a pixel with alpha 0 matches nothing.
bool TextureColorScanner::sameRgb(int x, int y, const Color32& c) const {
  const Color32& p = pixels_[cell(x, y)];
  return p.a != 0 && p.r == c.r && p.g == c.g && p.b == c.b;
}

// A new stamp number makes all earlier visits stale without clearing the array: cells stamped 7
// count as unvisited in fill 8. When the counter overflows to 0 the array is wiped and counting
// restarts at 1, since 0 stands for never visited.
void TextureColorScanner::startFill() {
  if (visitedStamp_.empty()) visitedStamp_.assign(pixels_.size(), 0);
  if (++fillStamp_ == 0) {
    std::fill(visitedStamp_.begin(), visitedStamp_.end(), 0);
    fillStamp_ = 1;
  }
}

bool TextureColorScanner::visitOnce(int x, int y) {
  std::uint32_t& stamp = visitedStamp_[cell(x, y)];
  if (stamp == fillStamp_) return false;
  stamp = fillStamp_;
  return true;
}

// Appends to outList without clearing it. Existing marks are not consulted, so already marked
// cells of the same colour are collected too, unlike in fillLine.
void TextureColorScanner::fill(std::vector<IntVec2>& outList) {
  if (!withinBounds(xOffset_, yOffset_)) return;
  startFill();
  const Color32 fillColor = currentColor_.toBytes();
  // Pending visits; neighbours go on in reverse so they come off left,
  // right, below, above, each finished before the next, as a recursion would.
  std::vector<IntVec2> pending{{xOffset_, yOffset_}};
  while (!pending.empty()) {
    const IntVec2 at = pending.back();
    pending.pop_back();
    if (!withinBounds(at.x, at.y) || !visitOnce(at.x, at.y) || !sameRgb(at.x, at.y, fillColor)) continue;
    marked_[cell(at.x, at.y)] = true;
    outList.push_back(at);
    pending.push_back({at.x, at.y + 1});
    pending.push_back({at.x, at.y - 1});
    pending.push_back({at.x + 1, at.y});
    pending.push_back({at.x - 1, at.y});
  }
}

// Collects a straight run only. The first two cells fix the axis: from (3, 3), finding (4, 3)
// makes the run horizontal, so it may go on to (5, 3), while (3, 3) is popped on reaching Below.
// Cells marked earlier are left out.
void TextureColorScanner::fillLine(std::vector<IntVec2>& outList) {
  if (!withinBounds(xOffset_, yOffset_)) return;
  startFill();
  const Color32 fillColor = currentColor_.toBytes();
  const size_t first = outList.size();
  // The axis is read from the run so far between the two directions, so
  // each visit is a frame that resumes at its next step.
  enum class Step { Enter, Left, Right, Below, Above, Done };
  struct Frame {
    IntVec2 at;
    Step step;
  };
  const auto count = [&] { return outList.size() - first; };
  // Called only once the run has a cell. A single cell leaves both axes open, with horizontal
  // tried first.
  const auto along = [&](bool horizontal) {
    if (count() == 1) return true;
    const IntVec2& a = outList[first];
    const IntVec2& b = outList[first + 1];
    return horizontal ? a.x != b.x : a.y != b.y;
  };
  std::vector<Frame> frames{{{xOffset_, yOffset_}, Step::Enter}};
  while (!frames.empty()) {
    Frame& frame = frames.back();
    const IntVec2 at = frame.at;
    switch (frame.step) {
      case Step::Enter:
        if (!withinBounds(at.x, at.y) || !visitOnce(at.x, at.y) || marked_[cell(at.x, at.y)] ||
            !sameRgb(at.x, at.y, fillColor)) {
          frames.pop_back();
          break;
        }
        marked_[cell(at.x, at.y)] = true;
        outList.push_back(at);
        frame.step = along(true) ? Step::Left : Step::Below;
        break;
      case Step::Left:
        // The step is set before the push, because push_back may reallocate and leave `frame`
        // dangling; `at` is a copy for the same reason.
        frame.step = Step::Right;
        frames.push_back({{at.x - 1, at.y}, Step::Enter});
        break;
      case Step::Right:
        frame.step = Step::Below;
        frames.push_back({{at.x + 1, at.y}, Step::Enter});
        break;
      case Step::Below:
        if (!along(false)) {
          frames.pop_back();
          break;
        }
        frame.step = Step::Above;
        frames.push_back({{at.x, at.y - 1}, Step::Enter});
        break;
      case Step::Above:
        frame.step = Step::Done;
        frames.push_back({{at.x, at.y + 1}, Step::Enter});
        break;
      case Step::Done:
        frames.pop_back();
        break;
    }
  }
}

void TextureColorScanner::mark(int x, int y) {
  if (withinBounds(x, y)) marked_[cell(x, y)] = true;
}

// The pointer is not owned; whoever tags a cell must keep the object alive while getTag may be
// used.
void TextureColorScanner::tag(int x, int y, ScannedShape* object) {
  if (withinBounds(x, y)) tags_[cell(x, y)] = object;
}

ScannedShape* TextureColorScanner::getTag(int x, int y) const {
  return withinBounds(x, y) ? tags_[cell(x, y)] : nullptr;
}

// The first match wins if a colour occurs twice in the column; an unlisted colour throws.
int TextureColorScanner::getColorIndex(const Color& color) const {
  for (size_t i = 0; i < indexedColor_.size(); ++i) {
    if (compareColor(indexedColor_[i], color)) return static_cast<int>(i);
  }
  throw std::out_of_range("Index not defined for color");
}

std::optional<Color> TextureColorScanner::recognizeColor(int x, int y) const {
  if (!withinBounds(x, y) || !opaque(x, y)) return std::nullopt;
  return Color::fromBytes(pixels_[cell(x, y)]);
}

// Compares with the colour passed in, not with the scanner's current one.
bool TextureColorScanner::isColorSameAsCurrentColor(int x, int y, const Color& color) const {
  const std::optional<Color> pixel = recognizeColor(x, y);
  return pixel && compareColor(*pixel, color);
}

// Exact float equality, ignoring alpha; it holds for colours converted from equal bytes.
bool TextureColorScanner::compareColor(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

bool TextureColorScanner::compareColor(const Color& pixelColor, float r, float g, float b) {
  return pixelColor.r == r && pixelColor.g == g && pixelColor.b == b;
}

}  // namespace vandoly
