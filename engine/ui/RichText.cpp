/*
 * Turns marked-up text into runs of one style each. A single pass walks the text; each complete
 * tag either changes the set of open tags or is refused, and a refused tag stays in the output as
 * ordinary characters. Text is appended under the style computed from the base style plus whatever
 * is open at that moment. The plain-text form reuses the same pass and drops the styles, so both
 * agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Strips one pair of matching quotes. The length test keeps a lone quote from counting as both
// ends of a pair.
std::string_view trimQuotes(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Gives 0 to 15 for a hex digit of either case and -1 for anything else.
int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Needs at least two characters, which the callers check beforehand. "80" gives 8 * 16 + 0 = 128,
// so 128 / 255, about 0.502.
std::optional<float> parseHexByte(std::string_view two) {
  int hi = hex(two[0]), lo = hex(two[1]);
  if (hi < 0 || lo < 0) return std::nullopt;
  return static_cast<float>(hi * 16 + lo) / 255.0f;
}

std::optional<float> parseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // strtof needs a terminated string, which a view does not promise, hence the copy.
  std::string copy(text);
  char* end = nullptr;
  float v = std::strtof(copy.c_str(), &end);
  // The number must use up the whole text, so "12px" is refused rather than read as 12.
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return v;
}

// The style in force, built from what is open.
struct OpenTags {
  // Depths rather than flags: in "<b><b>x</b>y</b>" the y is still bold, because one level remains
  // open.
  int bold = 0, italic = 0, underline = 0, strike = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;  // scales
  std::optional<float> alpha;

  // Open tags only add bold, italic and the like to the base style; closing them cannot switch off
  // what the base already has. For colour and size the innermost open entry replaces the base
  // value.
  TextStyle style(const TextStyle& base) const {
    TextStyle s = base;
    s.bold = base.bold || bold > 0;
    s.italic = base.italic || italic > 0;
    s.underline = base.underline || underline > 0;
    s.strikethrough = base.strikethrough || strike > 0;
    if (!colors.empty()) s.color = colors.back();
    if (!sizes.empty()) s.sizeScale = sizes.back();
    if (alpha) s.alpha = alpha;
    return s;
  }
};

class Parser {
 public:
  // A base size of zero or less becomes 1, since sizes are divided by it. The open tags and runs
  // live in the parser, so one instance serves one text.
  Parser(float baseSize, const TextStyle& base) : baseSize_(baseSize > 0.0f ? baseSize : 1.0f), base_(base) {}

  std::vector<TextRun> run(std::string_view markup) {
    size_t i = 0;
    while (i < markup.size()) {
      if (markup[i] == '<') {
        size_t close = markup.find('>', i + 1);
        size_t nextOpen = markup.find('<', i + 1);
        // A '>' counts only if no other '<' comes first. In "a < b <i>c</i>" the first '<'
        // therefore stays text and the italic tag is still found.
        if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen) &&
            applyTag(markup.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // Going byte by byte does not break UTF-8: '<' never occurs inside a multi-byte character,
      // so its bytes all get the same style and land in the same run.
      append(std::string_view(&markup[i], 1));
      ++i;
    }
    return std::move(runs_);
  }

 private:
  void append(std::string_view text) {
    // Comparing styles instead of watching tags means that "a<b></b>c" stays one run.
    TextStyle style = tags_.style(base_);
    if (!runs_.empty() && runs_.back().style == style)
      runs_.back().text += text;
    else
      runs_.push_back({std::string(text), style});
  }

  // Returns false for anything it does not accept, and must leave the open tags untouched then,
  // because the caller goes on to output the tag as text.
  bool applyTag(std::string_view content) {
    if (content.empty()) return false;
    if (content.front() == '/') return closeTag(lower(content.substr(1)));
    size_t eq = content.find('=');
    std::string name = lower(content.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? std::string_view() : trimQuotes(content.substr(eq + 1));
    bool hasValue = eq != std::string_view::npos;
    // Tags without a value and tags with one are kept apart: "<b=1>" and a bare "<color>" both
    // fall through to a refusal.
    if (!hasValue) {
      if (name == "b") return ++tags_.bold, true;
      if (name == "i") return ++tags_.italic, true;
      if (name == "u") return ++tags_.underline, true;
      if (name == "s") return ++tags_.strike, true;
      if (name == "br") return append("\n"), true;
      return false;
    }
    if (name == "color") {
      auto c = RichText::parseColor(value);
      if (!c) return false;
      tags_.colors.push_back(*c);
      return true;
    }
    if (name == "alpha") {
      // Exactly '#' and two hex digits, as in "#80".
      if (value.size() != 3 || value[0] != '#') return false;
      auto a = parseHexByte(value.substr(1));
      if (!a) return false;
      // Replaces the previous alpha instead of stacking. Nothing resets it, so it outlasts a
      // closing color tag and holds until the next alpha tag or the end of the text.
      tags_.alpha = *a;
      return true;
    }
    if (name == "size") {
      auto scale = sizeScale(value);
      if (!scale) return false;
      tags_.sizes.push_back(*scale);
      return true;
    }
    return false;
  }

  // Resolves a size value to a scale of the base size. With a base size of 20, "30" gives 1.5, and
  // "+10" inside that gives 1.5 + 10 / 20 = 2.0. The result is absolute, so nested sizes do not
  // multiply.
  std::optional<float> sizeScale(std::string_view v) const {
    const float current = tags_.sizes.empty() ? base_.sizeScale : tags_.sizes.back();
    if (v.empty()) return std::nullopt;
    // The suffixes are tested before the sign, so "+50%" means half the base size and not a step
    // from the current one.
    if (v.back() == '%') {
      auto n = parseNumber(v.substr(0, v.size() - 1));
      return n ? std::optional<float>(*n / 100.0f) : std::nullopt;
    }
    if (v.size() > 2 && lower(v.substr(v.size() - 2)) == "em") {
      auto n = parseNumber(v.substr(0, v.size() - 2));
      return n ? n : std::nullopt;
    }
    if (v.front() == '+' || v.front() == '-') {
      auto n = parseNumber(v);
      // A step down stops at zero: from scale 1 with a base size of 20, "-40" would give -1 and
      // becomes 0.
      return n ? std::optional<float>(std::max(0.0f, current + *n / baseSize_)) : std::nullopt;
    }
    auto n = parseNumber(v);
    return n && *n >= 0.0f ? std::optional<float>(*n / baseSize_) : std::nullopt;
  }

  bool closeTag(const std::string& name) {
    // Refusing at depth zero leaves a stray closing tag in the text and keeps the count from going
    // negative, which would cancel a later opening tag.
    auto pop = [](int& depth) { return depth > 0 ? (--depth, true) : false; };
    if (name == "b") return pop(tags_.bold);
    if (name == "i") return pop(tags_.italic);
    if (name == "u") return pop(tags_.underline);
    if (name == "s") return pop(tags_.strike);
    if (name == "color" && !tags_.colors.empty()) return tags_.colors.pop_back(), true;
    if (name == "size" && !tags_.sizes.empty()) return tags_.sizes.pop_back(), true;
    return false;
  }

  float baseSize_;
  TextStyle base_;
  OpenTags tags_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::parse(std::string_view markup, float baseSize, const TextStyle& base) {
  return Parser(baseSize, base).run(markup);
}

// The default base size is enough here, because it affects the scales but not which tags are
// accepted.
std::string RichText::plainText(std::string_view markup) {
  std::string out;
  for (const TextRun& run : parse(markup)) out += run.text;
  return out;
}

std::optional<Color> RichText::parseColor(std::string_view value) {
  // Direct callers may pass a quoted value; from the color tag it arrives already trimmed.
  value = trimQuotes(value);
  if (!value.empty() && value[0] == '#') {
    std::string_view digits = value.substr(1);
    if (digits.size() == 3) {
      float c[3];
      for (int i = 0; i < 3; ++i) {
        int h = hex(digits[static_cast<size_t>(i)]);
        if (h < 0) return std::nullopt;
        // Times 17 doubles the digit: 8 becomes 136, the same as "88", and f becomes 255.
        c[i] = static_cast<float>(h * 17) / 255.0f;
      }
      return Color(c[0], c[1], c[2], 1.0f);
    }
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour and eight overwrite it.
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < digits.size() / 2; ++i) {
      auto byte = parseHexByte(digits.substr(i * 2, 2));
      if (!byte) return std::nullopt;
      c[i] = *byte;
    }
    return Color(c[0], c[1], c[2], c[3]);
  }
  struct Named {
    const char* name;
    Color color;
  };
  static const Named names[] = {
      {"black", Color(0, 0, 0)},
      {"blue", Color(0, 0, 1)},
      {"brown", Color(0.647f, 0.165f, 0.165f)},
      {"cyan", Color(0, 1, 1)},
      {"darkblue", Color(0, 0, 0.545f)},
      {"gray", Color(0.5f, 0.5f, 0.5f)},
      {"grey", Color(0.5f, 0.5f, 0.5f)},
      {"green", Color(0, 0.502f, 0)},
      {"lightblue", Color(0.678f, 0.847f, 0.902f)},
      {"lime", Color(0, 1, 0)},
      {"magenta", Color(1, 0, 1)},
      {"maroon", Color(0.502f, 0, 0)},
      {"navy", Color(0, 0, 0.502f)},
      {"olive", Color(0.502f, 0.502f, 0)},
      {"orange", Color(1, 0.647f, 0)},
      {"purple", Color(0.502f, 0, 0.502f)},
      {"red", Color(1, 0, 0)},
      {"silver", Color(0.753f, 0.753f, 0.753f)},
      {"teal", Color(0, 0.502f, 0.502f)},
      {"white", Color(1, 1, 1)},
      {"yellow", Color(1, 1, 0)},
  };
  // The table's names are lower case, so lowering the value makes the match ignore case. An empty
  // or unknown name gives no colour.
  const std::string key = lower(value);
  for (const Named& n : names)
    if (key == n.name) return n.color;
  return std::nullopt;
}

}  // namespace engine
