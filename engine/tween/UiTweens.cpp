/*
 * Builds tweens whose getter and setter read and write a UI component through a captured pointer.
 * They all end in Tweens::makeOn, which sets that component as the target, so the tween dies with
 * it and the pointer is not used afterwards. Punches and shakes start as an ordinary anchorPos
 * tween and then swap its interpolation for an offset function.
 */
#include "engine/tween/UiTweens.h"

#include <memory>

#include "engine/tween/TweenShapes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Tweens one component of the anchored position, 0 for x and 1 for y.
Tweener<float>& anchorAxis(RectTransform& rect, float to, float duration, int axis) {
  RectTransform* r = &rect;
  return Tweens::makeOn<float>(
      rect, [r, axis] { return r->anchoredPosition()[axis]; },
      [r, axis](const float& v) {
        // The position is read again at each update and only one component replaced, so an x tween
        // and a y tween can run together. With (10, 20) current, axis 0 and v = 15, it writes (15,
        // 20).
        Vec2 p = r->anchoredPosition();
        p[axis] = v;
        r->setAnchoredPosition(p);
      },
      to, duration);
}

// The zero end is never travelled to: setOffsetShape makes the tween relative and computes start +
// offset(fraction), ignoring the change. From a start of (50, 0), an offset of (0, 8) gives (50,
// 8).
Tweener<Vec2>& shapedAnchor(RectTransform& rect, float duration, std::function<Vec2(float)> offset) {
  return UiTweens::anchorPos(rect, Vec2(0.0f), duration).setOffsetShape(std::move(offset));
}

}  // namespace

Tweener<Vec2>& UiTweens::anchorPos(RectTransform& rect, Vec2 to, float duration) {
  RectTransform* r = &rect;
  return Tweens::makeOn<Vec2>(
      rect, [r] { return r->anchoredPosition(); }, [r](const Vec2& p) { r->setAnchoredPosition(p); }, to, duration);
}
Tweener<float>& UiTweens::anchorPosX(RectTransform& rect, float to, float duration) {
  return anchorAxis(rect, to, duration, 0);
}
Tweener<float>& UiTweens::anchorPosY(RectTransform& rect, float to, float duration) {
  return anchorAxis(rect, to, duration, 1);
}

Tweener<Vec2>& UiTweens::sizeDelta(RectTransform& rect, Vec2 to, float duration) {
  RectTransform* r = &rect;
  return Tweens::makeOn<Vec2>(
      rect, [r] { return r->sizeDelta(); }, [r](const Vec2& s) { r->setSizeDelta(s); }, to, duration);
}

Tweener<Vec2>& UiTweens::punchAnchorPos(RectTransform& rect, Vec2 punch, float duration, int vibrato,
                                        float elasticity) {
  // TweenShapes takes a Vec3, so z is filled with 0 here and dropped again by the Vec2 conversion.
  // The lambda copies its inputs because it outlives this call.
  const Vec3 punch3(punch, 0.0f);
  return shapedAnchor(rect, duration,
                      [=](float f) { return Vec2(TweenShapes::punch(punch3, f, vibrato, elasticity)); });
}

Tweener<Vec2>& UiTweens::shakeAnchorPos(RectTransform& rect, float duration, Vec2 strength, int vibrato,
                                        float randomness, bool fadeOut) {
  // The points are computed once, when the shortcut is called, from the duration given then; loops
  // therefore replay the same shake. The shared_ptr lets copies of the closure share one vector.
  auto points = std::make_shared<std::vector<Vec3>>(
      TweenShapes::shakePoints(duration, Vec3(strength, 0.0f), vibrato, randomness, fadeOut));
  return shapedAnchor(rect, duration, [points](float f) { return Vec2(TweenShapes::shake(*points, f)); });
}

Tweener<Color>& UiTweens::color(Graphic& graphic, Color to, float duration) {
  Graphic* g = &graphic;
  return Tweens::makeOn<Color>(
      graphic, [g] { return g->color; }, [g](const Color& c) { g->color = c; }, to, duration);
}

// Writes only the alpha, leaving the other channels to other code. A color() tween on the same
// graphic writes all channels, so if both run, the one applied last decides the alpha.
Tweener<float>& UiTweens::fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return Tweens::makeOn<float>(
      graphic, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, alpha, duration);
}

// Changes this group's own alpha, which CanvasGroup::effectOn multiplies with the groups above:
// 0.5 here under a parent at 0.5 gives 0.25.
Tweener<float>& UiTweens::fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  return Tweens::makeOn<float>(
      group, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, alpha, duration);
}

Tweener<float>& UiTweens::fillAmount(Image& image, float to, float duration) {
  Image* i = &image;
  return Tweens::makeOn<float>(
      image, [i] { return i->fillAmount(); }, [i](const float& v) { i->setFillAmount(v); }, to, duration);
}

}  // namespace engine
