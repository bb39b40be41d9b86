#pragma once
// The deterministic font metric of headless text: how wide each character is
// and how lines break, so best fit and preferred sizes come out the same on
// every machine. Widths are fractions of the font size ("em"):
//
//   0.28  space and the narrow  i j l I ! ' , . : ; |
//   0.85  the wide              m w M W @
//   0.68  other capitals        0.56  digits
//   0.52  other small letters   0.40  other ASCII signs
//   0.60  any non-ASCII character (one per UTF-8 code point)
//   bold text is 8 % wider; a line is 1.15 font sizes (times the line
//   spacing) high, the largest size on it deciding.
//
// Wrapping breaks at spaces (a space at a break is dropped); a word longer
// than the line breaks between characters. A line break in the text always
// starts a new line.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

class TextMetrics {
 public:
  static constexpr float kLineHeight = 1.15f;
  static constexpr float kBoldWidening = 1.08f;

  struct Line {
    float width = 0.0f;
    float height = 0.0f;
  };

  // One character of a laid-out line: where its cell starts (from the
  // line's left end), how wide it is, its font size and the run it is of.
  struct PlacedGlyph {
    std::uint32_t codePoint = 0;
    float x = 0.0f;
    float width = 0.0f;
    float size = 0.0f;
    int run = 0;
  };
  struct GlyphLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0.0f;
    float height = 0.0f;
  };

  // The width of one character at font size 1.
  static float advance(std::uint32_t codePoint, bool bold);
  // Lines of the runs at `fontSize`; a wrapWidth of 0 or less never wraps.
  static std::vector<Line> layout(const std::vector<TextRun>& runs, float fontSize, float wrapWidth,
                                  float lineSpacing = 1.0f);
  // The same lines with their characters placed (what drawing text uses,
  // so a drawn text breaks where best fit and preferred sizes say).
  static std::vector<GlyphLine> layoutGlyphs(const std::vector<TextRun>& runs, float fontSize, float wrapWidth,
                                             float lineSpacing = 1.0f);
  static float widestLine(const std::vector<Line>& lines);
  static float totalHeight(const std::vector<Line>& lines);
};

}  // namespace engine
