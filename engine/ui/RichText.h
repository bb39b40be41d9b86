#pragma once
// Rich-text markup: tags inside a text that style parts of it.
//
//   <b>bold</b>  <i>italic</i>  <u>underline</u>  <s>strike</s>
//   <color=#RGB|#RRGGBB|#RRGGBBAA|name>...</color>   names: black, blue, brown,
//       cyan, darkblue, gray, grey, green, lightblue, lime, magenta, maroon,
//       navy, olive, orange, purple, red, silver, teal, white, yellow
//   <alpha=#AA>          sets the alpha of what follows (no closing tag)
//   <size=N|N%|+N|-N|Nem>...</size>   N in the text's own units, a percentage
//       or multiple (em) of the base size, or a step from the current size
//   <br>                 a line break
//
// Tag names ignore case; a value may be quoted. A tag that is not one of
// these, or is malformed, or a closing tag with nothing open to close, stays
// in the text as written. Tags nest; a closing tag closes the innermost open
// tag of its name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::optional<Color> color;  // none: the text's own colour
  std::optional<float> alpha;  // none: the colour's own alpha
  float sizeScale = 1.0f;      // times the base font size

  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;  // UTF-8
  TextStyle style;
};

class RichText {
 public:
  // The text split into runs of one style; neighbouring runs of the same
  // style are merged. `baseSize` resolves <size=N> (a size of N is N /
  // baseSize times the base).
  static std::vector<TextRun> parse(std::string_view markup, float baseSize = 1.0f, const TextStyle& base = {});
  // The text without its tags ("<br>" becomes a line break).
  static std::string plainText(std::string_view markup);
  // A colour by name or "#..." as the color tag takes it.
  static std::optional<Color> parseColor(std::string_view value);
};

}  // namespace engine
