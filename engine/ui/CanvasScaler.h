#pragma once
// Sets the scale factor of the screen canvas on its object, so a layout made
// for one screen size fits others.
//
//   ConstantPixelSize    canvas units are `scaleFactor` pixels (default 1)
//   ScaleWithScreenSize  canvas units follow the screen's ratio to
//                        `referenceResolution` (default 800 x 600):
//     MatchWidthOrHeight  2^lerp(log2(width ratio), log2(height ratio),
//                         matchWidthOrHeight); 0 matches the width, 1 the height
//     Expand              the smaller ratio (the canvas is never smaller than
//                         the reference)
//     Shrink              the larger ratio (never larger)
//
// A scaler on a world canvas, or below another canvas, does nothing.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/math/Types.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

template <>
struct EnumNames<ScaleMode> {
  static constexpr std::array<std::pair<const char*, ScaleMode>, 2> names{
      {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}}};
};
template <>
struct EnumNames<ScreenMatchMode> {
  static constexpr std::array<std::pair<const char*, ScreenMatchMode>, 3> names{
      {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
       {"Expand", ScreenMatchMode::Expand},
       {"Shrink", ScreenMatchMode::Shrink}}};
};

class CanvasScaler : public Behaviour {
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vec2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;  // 0..1
  // Sprite pixels per canvas unit at scale 1 (kept for content; headless
  // images have no pixels).
  float referencePixelsPerUnit = 100.0f;

  // The scale for a screen of this size (pixels); a non-positive result or
  // reference falls back to 1.
  float scaleFor(Vec2 screenSize) const;
};

}  // namespace engine
