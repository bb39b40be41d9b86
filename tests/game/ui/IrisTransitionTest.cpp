/*
 * Checks a screen transition in which a round hole closes over one object and opens again over
 * another, with a plain colour fade where an object is missing. The fixture supplies a camera, as
 * object positions have to be projected onto the canvas. Each test wires an iris with providers
 * for the objects it wants, starts it with a routine that does nothing, and steps time to sample
 * the hole's size and place and the cover's alpha.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/TransformProvider.h"
#include "game/ui/UICircleTransition.h"
#include "game/ui/UIUtils.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using testing::addLive;

// The co_return makes this a coroutine. It ends without waiting, so the times in the tests are the
// iris's own.
engine::Routine nothing() { co_return; }

class IrisTransitionTest : public engine::testing::WorldTest {
 protected:
  IrisTransitionTest() {
    engine::SceneObject& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    cameraObject.addComponent<engine::Camera>();
  }

  // The iris over a screen canvas: the hole, with the cover inside it.
  UICircleTransition& makeIris(engine::Transform* in, engine::Transform* out) {
    // Everything is wired inside the setup callback, so the iris is complete before a test starts
    // it. A null object leaves its provider unset, which is how the tests ask for the plain fade.
    return addLive<UICircleTransition>("Iris", [&](UICircleTransition& iris) {
      engine::SceneObject& root = iris.object();
      root.addComponent<engine::Canvas>();
      engine::SceneObject& hole = makeObject("Sight", &root);
      iris.sight = hole.addComponent<engine::Image>();
      // The cover is a child of the hole, so it moves along with it unless it is shifted back.
      iris.maskBg = makeObject("MaskBg", &hole).addComponent<engine::Image>();
      iris.color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
      if (in) iris.transitionInFollowedTransformProvider = provider("In", *in);
      if (out) iris.transitionOutFollowedTransformProvider = provider("Out", *out);
    });
  }

  SpecificTransformProvider* provider(const std::string& name, engine::Transform& target) {
    auto* p = makeObject(name).addComponent<SpecificTransformProvider>();
    p->target = &target;
    return p;
  }

  // Dereferences the main camera and the iris's canvas, so the iris has to be built first.
  engine::Vec2 canvasPointOf(UICircleTransition& iris, const engine::Transform& t) {
    return UIUtils::WorldToCanvasPosition(*iris.canvasRectTransform, *engine::Camera::main(), t.position());
  }
};

TEST_F(IrisTransitionTest, ClosesOnTheFirstObjectAndReopensOnTheSecond) {
  engine::Transform& hero = makeObject("Hero").transform();
  hero.setPosition({2.0f, 1.0f, 0.0f});
  engine::Transform& door = makeObject("Door").transform();
  door.setPosition({-3.0f, 0.0f, 0.0f});
  UICircleTransition& iris = makeIris(&hero, &door);
  iris.transition(nothing);
  const engine::Vec2 open = iris.rectTransform->sizeDelta();
  // Fully open is 1.2 times the longer canvas side: a canvas of 1000 by 500 would give 1200.
  EXPECT_FLOAT_EQ(open.x, std::max(iris.canvasSize.x, iris.canvasSize.y) * 1.2f);

  stepSeconds(0.3f);  // closing on the hero
  EXPECT_LT(iris.rectTransform->sizeDelta().x, open.x);
  EXPECT_VEC3_NEAR(engine::Vec3(iris.rectTransform->anchoredPosition(), 0.0f),
                   engine::Vec3(canvasPointOf(iris, hero), 0.0f));
  // The cover is offset by the opposite of the hole's position, so it stays still on screen: a
  // hole at (100, 50) puts it at (-100, -50), which adds up to zero.
  EXPECT_VEC3_NEAR(engine::Vec3(iris.bgRectTransform->anchoredPosition(), 0.0f),
                   engine::Vec3(-canvasPointOf(iris, hero), 0.0f));
  stepSeconds(0.25f);  // covered, then reopening around the door
  EXPECT_EQ(iris.followedTransform.get(), &door);
  stepSeconds(0.4f);  // nearly open
  EXPECT_GT(iris.rectTransform->sizeDelta().x, 0.9f * open.x);
  EXPECT_VEC3_NEAR(engine::Vec3(iris.rectTransform->anchoredPosition(), 0.0f),
                   engine::Vec3(canvasPointOf(iris, door), 0.0f));
  // The iris removes itself when done. The Ref turns empty then, whereas the plain reference must
  // not be used after the next step.
  engine::Ref<UICircleTransition> alive = &iris;
  stepSeconds(0.2f);
  EXPECT_FALSE(alive);
}

TEST_F(IrisTransitionTest, WithoutAnOutObjectItUncoversWithTheHoleShut) {
  engine::Transform& hero = makeObject("Hero").transform();
  UICircleTransition& iris = makeIris(&hero, nullptr);
  iris.transition(nothing);
  stepSeconds(0.6f);
  EXPECT_FALSE(iris.followedTransform);
  // With nothing to open around, the hole stays at size zero and the cover's falling alpha
  // uncovers the screen.
  EXPECT_EQ(iris.rectTransform->sizeDelta(), engine::Vec2(0.0f));
  EXPECT_LT(iris.maskBg->alpha(), 1.0f);  // uncovering as a plain fade
}

TEST_F(IrisTransitionTest, WithoutObjectsTheHoleShutsAtOnceAndOnlyTheColourFades) {
  UICircleTransition& iris = makeIris(nullptr, nullptr);
  iris.transition(nothing);
  // Checked before any time passes: the hole is shut within the call itself.
  EXPECT_EQ(iris.rectTransform->sizeDelta(), engine::Vec2(0.0f));
  stepSeconds(0.25f);
  EXPECT_GT(iris.maskBg->alpha(), 0.0f);
  EXPECT_FALSE(iris.followedTransform);
}

}  // namespace
}  // namespace vandoly
