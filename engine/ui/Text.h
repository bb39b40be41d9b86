#pragma once
// A text: a string laid out in its rectangle with the deterministic metric of
// TextMetrics.h, on a canvas or alone in the world (then one unit is one
// pixel). With `supportRichText` the markup of RichText.h styles it and takes
// no room.
//
//   fontSize            canvas units (default 14)
//   resizeTextForBestFit  lay out at the largest size between
//                       resizeTextMinSize and resizeTextMaxSize (default
//                       10..40) at which the text fits the rectangle: wrapped
//                       lines within its height, or with horizontalOverflow
//                       Overflow the widest line within its width too (with
//                       verticalOverflow Overflow the height does not count);
//                       the minimum when nothing fits
//   pixelsPerUnit       pixels per canvas unit: the canvas scale factor
//   fontSizeUsedForBestFit  the size best fit chose, in pixels (whole
//                       pixels, searched downwards); without best fit,
//                       fontSize in pixels. Divided by pixelsPerUnit and
//                       truncated it is a fontSize that fits.
//   preferredWidth      the widest line at fontSize without wrapping, in
//                       canvas units (best fit plays no part)
//   preferredHeight     the lines' height at fontSize wrapped to the width
//                       (unwrapped with horizontalOverflow Overflow)
#include <array>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

template <>
struct EnumNames<FontStyle> {
  static constexpr std::array<std::pair<const char*, FontStyle>, 4> names{
      {{"Normal", FontStyle::Normal},
       {"Bold", FontStyle::Bold},
       {"Italic", FontStyle::Italic},
       {"BoldAndItalic", FontStyle::BoldAndItalic}}};
};
template <>
struct EnumNames<TextAnchor> {
  static constexpr std::array<std::pair<const char*, TextAnchor>, 9> names{{{"UpperLeft", TextAnchor::UpperLeft},
                                                                            {"UpperCenter", TextAnchor::UpperCenter},
                                                                            {"UpperRight", TextAnchor::UpperRight},
                                                                            {"MiddleLeft", TextAnchor::MiddleLeft},
                                                                            {"MiddleCenter", TextAnchor::MiddleCenter},
                                                                            {"MiddleRight", TextAnchor::MiddleRight},
                                                                            {"LowerLeft", TextAnchor::LowerLeft},
                                                                            {"LowerCenter", TextAnchor::LowerCenter},
                                                                            {"LowerRight", TextAnchor::LowerRight}}};
};
template <>
struct EnumNames<HorizontalWrapMode> {
  static constexpr std::array<std::pair<const char*, HorizontalWrapMode>, 2> names{
      {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}}};
};
template <>
struct EnumNames<VerticalWrapMode> {
  static constexpr std::array<std::pair<const char*, VerticalWrapMode>, 2> names{
      {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}}};
};

class Text : public Graphic {
 public:
  std::string text;
  std::string font = "Default";  // a name; every font shares the one metric
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  Text();

  // What content wires a localisation binder to ("Text.setText").
  void setText(std::string value) { text = std::move(value); }

  // The text as styled runs (one plain run without rich text).
  std::vector<TextRun> runs() const;
  // The characters shown, without markup.
  std::string plainText() const;

  float pixelsPerUnit() const;
  int fontSizeUsedForBestFit();
  float preferredWidth() const;
  float preferredHeight();
  // Lines at the size actually used (best fit or fontSize).
  int lineCount();
  // Those lines with their characters placed, in canvas units.
  std::vector<TextMetrics::GlyphLine> glyphLines();

 private:
  bool fitsAt(const std::vector<TextRun>& runs, float size, const Rect& rect) const;
  float wrapWidth(const Rect& rect) const;
};

}  // namespace engine
