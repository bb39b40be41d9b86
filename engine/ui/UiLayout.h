#pragma once
// Layout queries of canvas elements.
//   preferredWidth/Height  what the element's content asks for, in canvas
//                          units: the largest a text on its object asks
//                          (Text.h); 0 for elements without text (headless
//                          sprites have no native size)
//   rebuild                lays out an element and everything below it now
#include "engine/math/Types.h"

namespace engine {

class RectTransform;

class UiLayout {
 public:
  static float preferredWidth(RectTransform& rect);
  static float preferredHeight(RectTransform& rect);
  static Vec2 preferredSize(RectTransform& rect) { return {preferredWidth(rect), preferredHeight(rect)}; }
  static void rebuild(RectTransform& rect);
};

}  // namespace engine
