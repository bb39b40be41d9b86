/*
 * Breaks styled runs into lines using a fixed width per character. layoutGlyphs does the work: it
 * decodes each run, fills one current line across run boundaries and moves it to the result when
 * it is full or a newline comes. layout calls it and keeps just the line sizes, which widestLine
 * and totalHeight reduce to one number.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

using Glyph = TextMetrics::PlacedGlyph;

// Decodes UTF-8 leniently: a broken sequence counts as one character per byte.
std::vector<std::uint32_t> codePoints(std::string_view text) {
  std::vector<std::uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut short by the end of the text is read as a single byte, so the loop below
    // never reads past the end.
    if (i + static_cast<size_t>(length) > text.size()) length = 1;
    // The mask keeps the lead byte's payload bits. For C3 A9 the length is 2, the mask 1F leaves
    // 3, and adding the six bits 29 gives E9.
    std::uint32_t cp = length == 1 ? lead : lead & (0xFFu >> (length + 1));
    for (int k = 1; k < length; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

}  // namespace

// The order of the tests matters. Non-ASCII goes first because strchr narrows its argument to a
// char, so 0x169 would match 'i'; the narrow and wide sets come before the letter ranges, which
// also contain their letters.
float TextMetrics::advance(std::uint32_t c, bool bold) {
  float em = 0.40f;
  if (c >= 0x80)
    em = 0.60f;
  else if (c == ' ' || std::strchr("ijlI!',.:;|", static_cast<int>(c)))
    em = 0.28f;
  else if (std::strchr("mwMW@", static_cast<int>(c)))
    em = 0.85f;
  else if (c >= 'A' && c <= 'Z')
    em = 0.68f;
  else if (c >= '0' && c <= '9')
    em = 0.56f;
  else if (c >= 'a' && c <= 'z')
    em = 0.52f;
  return bold ? em * kBoldWidening : em;
}

// Fills lines greedily. "ab cd" at size 10 and wrap width 22 reaches 18.4 after "c"; "d" would
// make 23.6, so "ab" is finished at 10.4, "c" moves down and "d" joins it.
std::vector<TextMetrics::GlyphLine> TextMetrics::layoutGlyphs(const std::vector<TextRun>& runs, float fontSize,
                                                              float wrapWidth, float lineSpacing) {
  const float lineFactor = kLineHeight * lineSpacing;
  std::vector<GlyphLine> lines;
  std::vector<Glyph> current;  // the glyphs of the line being filled
  float width = 0.0f;

  auto finishLine = [&] {
    // An empty line takes the base size, so it still has height. Otherwise the largest glyph
    // decides, even when it is smaller than the base size.
    float size = current.empty() ? fontSize : 0.0f;
    float x = 0.0f;
    for (Glyph& g : current) {
      size = std::max(size, g.size);
      // Positions are set only now, because a word carried over from the previous line starts
      // again at 0.
      g.x = x;
      x += g.width;
    }
    lines.push_back(GlyphLine{std::move(current), width, size * lineFactor});
    current.clear();
    width = 0.0f;
  };

  for (size_t r = 0; r < runs.size(); ++r) {
    const TextRun& run = runs[r];
    const float size = fontSize * run.style.sizeScale;
    for (std::uint32_t c : codePoints(run.text)) {
      if (c == '\n') {
        finishLine();
        continue;
      }
      const Glyph g{c, 0.0f, advance(c, run.style.bold) * size, size, static_cast<int>(r)};
      // The check for an empty line lets a character wider than the whole line be placed alone
      // instead of producing an empty line before it.
      if (wrapWidth > 0.0f && width + g.width > wrapWidth + 1e-4f && !current.empty()) {
        if (c == ' ') {
          finishLine();  // the space at the break goes
          continue;
        }
        auto lastSpace =
            std::find_if(current.rbegin(), current.rend(), [](const Glyph& x) { return x.codePoint == ' '; });
        if (lastSpace != current.rend()) {
          // Carry the last word over to the next line.
          auto cut = lastSpace.base();  // first glyph after the space
          std::vector<Glyph> word(cut, current.end());
          // Starting at cut - 1 removes the space together with the word. If the space was the
          // last glyph, the word is empty.
          current.erase(cut - 1, current.end());
          float kept = 0.0f;
          for (const Glyph& x : current) kept += x.width;
          width = kept;
          finishLine();
          current = std::move(word);
          for (const Glyph& x : current) width += x.width;
        }
        // A word too long for a line of its own breaks between characters.
        if (width + g.width > wrapWidth + 1e-4f && !current.empty()) finishLine();
      }
      current.push_back(g);
      width += g.width;
    }
  }
  // Runs unconditionally, so empty input gives one line and a trailing newline gives a final empty
  // one.
  finishLine();
  return lines;
}

std::vector<TextMetrics::Line> TextMetrics::layout(const std::vector<TextRun>& runs, float fontSize, float wrapWidth,
                                                   float lineSpacing) {
  std::vector<Line> lines;
  for (const GlyphLine& line : layoutGlyphs(runs, fontSize, wrapWidth, lineSpacing))
    lines.push_back({line.width, line.height});
  return lines;
}

float TextMetrics::widestLine(const std::vector<Line>& lines) {
  float w = 0.0f;
  for (const Line& l : lines) w = std::max(w, l.width);
  return w;
}

float TextMetrics::totalHeight(const std::vector<Line>& lines) {
  float h = 0.0f;
  for (const Line& l : lines) h += l.height;
  return h;
}

}  // namespace engine
