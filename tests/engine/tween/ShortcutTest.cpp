/*
 * Exercises the shortcuts that build tweens for transforms and UI elements: moving, rotating,
 * scaling, blending, punching, shaking, fading and filling. Each test starts tweens, steps the
 * world at 60 frames a second and compares the target with a value worked out by hand. Where
 * tweens overlap on one property, the expected results depend on the order in which they write.
 * Destroying or killing by target must also end the tweens concerned.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class ShortcutTest : public testing::WorldTest {
 protected:
  Transform& t = makeObject("Mover").transform();
};

TEST_F(ShortcutTest, MovesTargetTheTransformAndReadTheirStartLate) {
  Tweener<float>& move = TransformTweens::moveX(t, 10.0f, 1.0f);
  move.setEase(Ease::Linear);
  EXPECT_EQ(move.target(), &t);
  t.setPosition({0, 4, 0});
  TransformTweens::localMoveY(t, 8.0f, 1.0f).setEase(Ease::Linear);
  stepFrames(30);
  // At half time x is 5 on its way from 0 to 10, and y is 6 on its way from 4 to 8.
  EXPECT_VEC3_NEAR(t.position(), Vec3(5, 6, 0));  // both ran, each on its own axis

  // The two single-axis tweens still have 0.5 s to run and write during the same frames. The
  // origin is reached because the tween created last has the last word.
  TransformTweens::move(t, {0, 0, 0}, 0.5f);
  stepFrames(30);
  EXPECT_VEC3_NEAR(t.position(), Vec3(0, 0, 0));
}

TEST_F(ShortcutTest, RotateFastTakesTheShorterWayOnEachAxis) {
  t.setEulerAngles({0, 350, 0});
  TransformTweens::rotate(t, {0, 10, 0}, 1.0f).setEase(Ease::Linear);
  stepFrames(30);
  EXPECT_ROT_NEAR(t.rotation(), math::fromEuler(0, 0, 0));  // 350 -> 360 halfway, not back through 180

  Transform& u = makeObject("Other").transform();
  // Here the angles are taken as given, so the middle is 135; the shorter way would pass through
  // -45 instead.
  TransformTweens::rotate(u, {0, 270, 0}, 1.0f, RotateMode::FastBeyond360).setEase(Ease::Linear);
  stepFrames(30);
  EXPECT_ROT_NEAR(u.rotation(), math::fromEuler(0, 135, 0));  // the long way: 0 -> 270
}

TEST_F(ShortcutTest, RelativeAddRotationTurnsBeyondAFullCircle) {
  Tweener<Vec3>& spin = TransformTweens::rotate(t, {0, 0, 1000}, 2.0f, RotateMode::LocalAxisAdd);
  spin.setEase(Ease::Linear);
  stepFrames(60);
  // 500 degrees is one full turn and 140 more. Going straight to the final orientation, which
  // equals 280 or -80 degrees, would pass through another angle at this point.
  EXPECT_ROT_NEAR(t.rotation(), math::fromEuler(0, 0, 500));
  stepFrames(60);
  EXPECT_ROT_NEAR(t.rotation(), math::fromEuler(0, 0, 1000));
}

TEST_F(ShortcutTest, QuaternionRotationFollowsTheShorterArc) {
  TransformTweens::rotateQuaternion(t, math::angleAxis(-90.0f, kUp), 1.0f).setEase(Ease::Linear);
  stepFrames(30);
  // The target is also 270 degrees the other way round, and that longer arc would be at 135 by
  // now.
  EXPECT_ROT_NEAR(t.rotation(), math::angleAxis(-45.0f, kUp));
}

TEST_F(ShortcutTest, BlendableMovesAddUp) {
  TransformTweens::blendableMoveBy(t, {4, 0, 0}, 1.0f).setEase(Ease::Linear);
  TransformTweens::blendableMoveBy(t, {0, 2, 0}, 0.5f).setEase(Ease::Linear);
  stepFrames(15);
  // A blendable tween adds only its own change in each frame instead of writing an absolute
  // position, so this step on z survives to the end next to the full 4 on x and 2 on y.
  t.setPosition(t.position() + Vec3(0, 0, 1));  // someone else moves it too: kept
  stepFrames(45);
  EXPECT_VEC3_NEAR(t.position(), Vec3(4, 2, 1));
  TransformTweens::blendableScaleBy(t, {1, 1, 1}, 0.5f);
  stepFrames(30);
  EXPECT_VEC3_NEAR(t.localScale(), Vec3(2, 2, 2));
}

TEST_F(ShortcutTest, PunchAndShakeEndWhereTheyStarted) {
  t.setLocalPosition({1, 1, 1});
  // Keeps the largest offset seen on each axis. It starts at zero, so swings below the starting
  // position are not recorded.
  Vec3 furthest(0.0f);
  TransformTweens::punchPosition(t, {0, 2, 0}, 0.5f).onUpdate([&] {
    furthest = math::max(furthest, t.localPosition() - Vec3(1, 1, 1));
  });
  stepFrames(30);
  EXPECT_VEC3_NEAR(t.localPosition(), Vec3(1, 1, 1));
  // Ending at the start would also hold for a punch that did nothing, so the swing has to pass
  // half of the requested 2.
  EXPECT_GT(furthest.y, 1.0f);

  Transform& u = makeObject("Shaken").transform();
  std::vector<Vec3> first, second;
  TransformTweens::shakePosition(u, 0.5f, Vec3(1, 1, 0)).onUpdate([&] { first.push_back(u.localPosition()); });
  stepFrames(30);
  EXPECT_VEC3_NEAR(u.localPosition(), Vec3(0, 0, 0));
  TransformTweens::shakePosition(u, 0.5f, Vec3(1, 1, 0)).onUpdate([&] { second.push_back(u.localPosition()); });
  stepFrames(30);
  // Compared exactly, sample by sample: the shake must be repeatable, and the second run has to
  // begin where the first one began.
  EXPECT_EQ(first, second);                          // the same settings shake the same way
  for (const Vec3& p : first) EXPECT_EQ(p.z, 0.0f);  // no strength on z
  // Guards against a shake that never moves, which would pass the checks above.
  EXPECT_GT(std::abs(first[10].x) + std::abs(first[10].y), 0.0f);
}

TEST_F(ShortcutTest, ScaleShortcuts) {
  TransformTweens::scale(t, 3.0f, 1.0f).setEase(Ease::Linear);
  stepFrames(30);
  EXPECT_VEC3_NEAR(t.localScale(), Vec3(2, 2, 2));
  // The uniform scale still has 0.5 s left, so both tweens are due to end together. x stays at 0
  // because the later tween writes after the earlier one, while y and z reach 3.
  TransformTweens::scaleX(t, 0.0f, 0.5f);
  stepFrames(60);
  EXPECT_VEC3_NEAR(t.localScale(), Vec3(0, 3, 3));
}

TEST_F(ShortcutTest, KillByTheTransformStopsItsTweens) {
  TweenHandle a = TransformTweens::moveX(t, 5.0f, 1.0f);
  TweenHandle b = TransformTweens::scale(t, 2.0f, 1.0f);
  // The shortcuts set the transform as the target of their tweens, which is how this call finds
  // both; it returns how many it stopped.
  EXPECT_EQ(Tweens::kill(&t), 2);
  EXPECT_FALSE(a.isActive() || b.isActive());
}

class UiShortcutTest : public testing::WorldTest {
 protected:
  // Must be declared before the image, whose object is created as a child of this canvas.
  Canvas& canvas = *makeObject("Canvas").addComponent<Canvas>();
  Image& image = *makeObject("Image", &canvas.object()).addComponent<Image>();
};

TEST_F(UiShortcutTest, AnchoredPositionSizeFadesAndFill) {
  RectTransform& rect = image.rectTransform();
  rect.setAnchoredPosition({0, 40});
  UiTweens::anchorPosX(rect, -200.0f, 0.5f).setEase(Ease::Linear);
  UiTweens::sizeDelta(rect, {300, 100}, 0.5f).setEase(Ease::Linear);
  UiTweens::fade(image, 0.0f, 0.5f).setEase(Ease::Linear);
  image.type = ImageType::Filled;
  image.setFillAmount(0.0f);
  UiTweens::fillAmount(image, 1.0f, 0.5f).setEase(Ease::Linear);
  stepFrames(15);
  EXPECT_NEAR(rect.anchoredPosition().x, -100.0f, 1e-3f);
  EXPECT_EQ(rect.anchoredPosition().y, 40.0f);
  // Halfway to 300 from the rectangle's initial width of 100.
  EXPECT_NEAR(rect.sizeDelta().x, 200.0f, 1e-3f);
  EXPECT_NEAR(image.color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-4f);
  // The Transform follows the layout: the pivot sits at the anchor plus the offset.
  EXPECT_NEAR(rect.transform().position().x, 540.0f - 100.0f, 1e-3f);
}

TEST_F(UiShortcutTest, GraphicColourAndGroupFade) {
  UiTweens::color(image, Color::red, 1.0f).setEase(Ease::Linear);
  auto* group = canvas.object().addComponent<CanvasGroup>();
  // from() turns the tween round: it runs from 0 to the group's present alpha of 1, and the 0 is
  // applied at once, before a frame has passed.
  UiTweens::fade(*group, 0.0f, 1.0f).from().setEase(Ease::Linear);  // fades in from transparent
  EXPECT_EQ(group->alpha, 0.0f);
  stepFrames(30);
  EXPECT_NEAR(image.color.g, 0.5f, 1e-4f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  // The image's own alpha stays 1, so the half seen here comes from the group, whose alpha is
  // multiplied in when drawing.
  EXPECT_NEAR(image.drawnColor().a, 0.5f, 1e-4f);
}

TEST_F(UiShortcutTest, ElementDestroyedMidTweenIsLeftAlone) {
  TweenHandle fade = UiTweens::fade(image, 0.0f, 1.0f);
  TweenHandle move = UiTweens::anchorPos(image.rectTransform(), {100, 100}, 1.0f);
  stepFrames(5);
  // Takes away both the image and its rectangle, so each tween loses its target in the same
  // moment.
  destroyImmediate(&image.object());
  stepFrames(5);
  EXPECT_FALSE(fade.isActive());
  EXPECT_FALSE(move.isActive());
}

}  // namespace
}  // namespace engine
