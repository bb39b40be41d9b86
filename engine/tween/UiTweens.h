#pragma once
// Tween shortcuts for canvas elements. Each returns the new tween targeting
// the component it changes (the RectTransform, the graphic, the group).
// Positions and sizes in canvas units, alphas 0..1, durations in seconds.
//
//   anchorPos / anchorPosX / anchorPosY   the anchored position (RectTransform.h)
//   sizeDelta                             the size beyond the anchors
//   punchAnchorPos / shakeAnchorPos       as the Transform punches and shakes
//                                         (TransformTweens.h), in 2D
//   color / fade (Graphic)                the colour, or only its alpha
//   fade (CanvasGroup)                    the group's alpha
//   fillAmount (Image)                    0..1
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
 public:
  static Tweener<Vec2>& anchorPos(RectTransform& rect, Vec2 to, float duration);
  static Tweener<float>& anchorPosX(RectTransform& rect, float to, float duration);
  static Tweener<float>& anchorPosY(RectTransform& rect, float to, float duration);
  static Tweener<Vec2>& sizeDelta(RectTransform& rect, Vec2 to, float duration);
  static Tweener<Vec2>& punchAnchorPos(RectTransform& rect, Vec2 punch, float duration, int vibrato = 10,
                                       float elasticity = 1.0f);
  static Tweener<Vec2>& shakeAnchorPos(RectTransform& rect, float duration, Vec2 strength = Vec2(100.0f),
                                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

  static Tweener<Color>& color(Graphic& graphic, Color to, float duration);
  static Tweener<float>& fade(Graphic& graphic, float alpha, float duration);
  static Tweener<float>& fade(CanvasGroup& group, float alpha, float duration);
  static Tweener<float>& fillAmount(Image& image, float to, float duration);
};

}  // namespace engine
