/*
 * Turns the string into styled runs and measures them through TextMetrics, in canvas units. Font
 * size takes one of two paths: the preferred sizes use fontSize as it is, while lineCount and
 * glyphLines use the size from fontSizeUsedForBestFit, converted back from pixels. The methods
 * here keep no results, so each query parses and lays out again from the current fields and
 * rectangle.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

std::vector<TextRun> Text::runs() const {
  TextStyle base;
  base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  if (supportRichText) return RichText::parse(text, static_cast<float>(fontSize), base);
  return {TextRun{text, base}};
}

std::string Text::plainText() const { return supportRichText ? RichText::plainText(text) : text; }

float Text::pixelsPerUnit() const {
  const Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.0f;
}

// TextMetrics takes a width of 0 as "do not wrap", so a collapsed rectangle is raised to 0.001 and
// still wraps, about one character to a line.
float Text::wrapWidth(const Rect& rect) const {
  return horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(rect.width, 1e-3f) : 0.0f;
}

bool Text::fitsAt(const std::vector<TextRun>& styled, float size, const Rect& rect) const {
  const auto lines = TextMetrics::layout(styled, size, wrapWidth(rect), lineSpacing);
  // Summed float widths and heights can end slightly above the exact value; the slack keeps such a
  // text from being rejected.
  constexpr float slack = 1e-3f;
  if (horizontalOverflow == HorizontalWrapMode::Overflow && TextMetrics::widestLine(lines) > rect.width + slack)
    return false;
  return verticalOverflow == VerticalWrapMode::Overflow || TextMetrics::totalHeight(lines) <= rect.height + slack;
}

// With limits 10 and 40 and a scale of 1.5, the search tries 60 pixels down to 16 and otherwise
// returns 15 without testing it.
int Text::fontSizeUsedForBestFit() {
  const float ppu = pixelsPerUnit();
  if (!resizeTextForBestFit) return static_cast<int>(std::lround(static_cast<float>(fontSize) * ppu));
  const Rect r = rectTransform().rect();
  const auto styled = runs();
  // The small offsets absorb rounding in the product: 59.99999 still counts as 60 here, and
  // 15.00001 as 15 below.
  const int most = static_cast<int>(std::floor(static_cast<float>(resizeTextMaxSize) * ppu + 1e-4f));
  const int least = static_cast<int>(std::ceil(static_cast<float>(resizeTextMinSize) * ppu - 1e-4f));
  // Sizes are tried in pixels, but the rectangle is in canvas units, hence the division. Each step
  // costs a full layout.
  for (int pixels = most; pixels > least; --pixels)
    if (fitsAt(styled, static_cast<float>(pixels) / ppu, r)) return pixels;
  return std::max(least, 0);
}

float Text::preferredWidth() const {
  return TextMetrics::widestLine(TextMetrics::layout(runs(), static_cast<float>(fontSize), 0.0f, lineSpacing));
}

float Text::preferredHeight() {
  const float width = wrapWidth(rectTransform().rect());
  return TextMetrics::totalHeight(TextMetrics::layout(runs(), static_cast<float>(fontSize), width, lineSpacing));
}

int Text::lineCount() { return static_cast<int>(glyphLines().size()); }

std::vector<TextMetrics::GlyphLine> Text::glyphLines() {
  // Rounding to whole pixels stays visible here: fontSize 14 at scale 1.25 gives 17.5, rounded to
  // 18 pixels, so the lines are laid out at 14.4 units rather than 14.
  const float size = static_cast<float>(fontSizeUsedForBestFit()) / pixelsPerUnit();
  return TextMetrics::layoutGlyphs(runs(), size, wrapWidth(rectTransform().rect()), lineSpacing);
}

namespace {
const TypeRegistration<Text, Graphic> registration("Text", [](auto& t) {
  t.field("text", &Text::text)
      .field("font", &Text::font)
      .field("fontSize", &Text::fontSize)
      .field("fontStyle", &Text::fontStyle)
      .field("lineSpacing", &Text::lineSpacing)
      .field("supportRichText", &Text::supportRichText)
      .field("alignment", &Text::alignment)
      .field("horizontalOverflow", &Text::horizontalOverflow)
      .field("verticalOverflow", &Text::verticalOverflow)
      .field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .field("resizeTextMinSize", &Text::resizeTextMinSize)
      .field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .operation("setText", &Text::setText);
});
}  // namespace

}  // namespace engine
