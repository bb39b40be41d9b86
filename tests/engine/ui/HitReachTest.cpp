// The hit test skips elements whose cached reach misses the point: every
// change that can widen what an element covers must show in the next hit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

// The panel covers (100, 100) to (300, 300) on screen and the item (110, 110) to (160, 160); the
// points used in the tests are worked out from these.
class HitReachTest : public testing::UiTest {
 protected:
  HitReachTest() {
    panel = &makeElement("Panel", canvas, {100, 100}, {200, 200});
    item = &makeElement("Item", *panel, {10, 10}, {50, 50});
  }

  // Gives the name of the topmost hit, or an empty string for none. Tests also call it just to
  // have the reaches cached before a change.
  std::string hitAt(Vec2 point) {
    UiRaycastHit hit = events.raycast(point);
    return hit.isValid() ? hit.object->name() : "";
  }

  // Initialised before the constructor body runs, which needs it to hold the panel.
  Canvas& canvas = makeCanvas();
  Image* panel = nullptr;
  // Replaced after each case, so the cases reach it through this rather than through a copied
  // pointer.
  Image* item = nullptr;
};

TEST_F(HitReachTest, EveryChangeThatWidensAnElementShowsInTheNextHit) {
  struct Case {
    const char* name;
    std::function<void()> change;
    Vec2 point;
    const char* expected;
  };
  // Each point lies outside the panel, which would otherwise be hit itself, and outside the item
  // until the change. Moving the item to 600 in the panel puts it at 700 to 750 on screen; a
  // padding of -300 stretches it from -190 to 460; half a turn about its corner at (110, 110) lays
  // it over (60, 60) to (110, 110).
  const std::vector<Case> cases = {
      {"moved Transform", [this] { item->transform().setLocalPosition({600, 600, 0}); }, {710, 710}, "Item"},
      {"anchored position", [this] { item->rectTransform().setAnchoredPosition({600, 600}); }, {720, 720},
       "Item"},
      {"size", [this] { item->rectTransform().setSizeDelta({900, 50}); }, {900, 120}, "Item"},
      {"padding", [this] { item->raycastPadding = Vec4(-300.0f); }, {400, 130}, "Item"},
      {"turned about z",
       [this] { item->transform().setLocalRotation(math::angleAxis(180.0f, Vec3(0, 0, 1))); }, {80, 80},
       "Item"},
      {"switched on",
       [this] {
         Image& late = makeElement("Late", *panel, {600, 600}, {50, 50});
         late.object().setActive(false);
         // Caches the reaches while the new element is inactive, so switching it on has to refresh
         // them.
         hitAt({0, 0});
         late.object().setActive(true);
       },
       {720, 720}, "Late"},
      {"graphic enabled",
       [this] {
         item->setEnabled(false);
         item->raycastPadding = Vec4(-300.0f);
         // The padding changed while the graphic was off; the reach cached here leaves it out, and
         // enabling must bring it in.
         hitAt({0, 0});
         item->setEnabled(true);
       },
       {400, 130}, "Item"},
      {"added child", [this] { makeElement("Late", *panel, {600, 600}, {50, 50}); }, {720, 720}, "Late"},
      {"reparented",
       [this] {
         Image& other = makeElement("Other", canvas, {0, 1500}, {50, 50});
         hitAt({0, 0});
         // With false the local offset (0, 1500) is kept, so the element moves from the canvas
         // corner to the item's and covers (110, 1610) to (160, 1660).
         other.transform().setParent(&item->transform(), false);
       },
       {130, 1630}, "Other"},
      {"plain object between",
       [this] {
         SceneObject& plain = makeObject("Plain", &panel->object());
         makeElement("Deep", plain, {0, 0}, {50, 50});
         hitAt({0, 0});
         // The moved object has no graphic of its own, yet it carries its child to 700 and must
         // widen the panel's reach.
         plain.transform().setLocalPosition({600, 600, 0});
       },
       {710, 710}, "Deep"},
      {"parent resized",
       [this] {
         RectTransform& r = item->rectTransform();
         r.setAnchorMin({1, 1});
         r.setAnchorMax({1, 1});
         r.setAnchoredPosition({-50, -50});
         hitAt({0, 0});
         // The item hangs 50 in from the panel's upper-right corner, so it goes from 250 to 850
         // without being touched itself.
         panel->rectTransform().setSizeDelta({800, 800});
       },
       {880, 880}, "Item"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hitAt({0, 0}), "");  // reaches now cached
    // Shows that the point is missed beforehand, so the later hit comes from the change.
    EXPECT_EQ(hitAt(c.point), "");
    c.change();
    EXPECT_EQ(hitAt(c.point), c.expected);
    // Put the scene back for the next case.
    while (Transform* child = panel->transform().child(0)) destroyImmediate(&child->object());
    // The old item was destroyed with the panel's other children; a new one has none of the
    // anchors, padding or rotation a case may have set.
    item = &makeElement("Item", *panel, {10, 10}, {50, 50});
    panel->rectTransform().setSizeDelta({200, 200});
  }
}

TEST_F(HitReachTest, ScreenResizeMovesCornerElementsIntoTheNextHit) {
  RectTransform& fill = panel->rectTransform();
  fill.setAnchorMin({0, 0});
  fill.setAnchorMax({1, 1});
  fill.setSizeDelta({0, 0});
  fill.setAnchoredPosition({0, 0});
  // The panel now fills the screen and would answer every miss with its own name.
  panel->raycastTarget = false;
  RectTransform& corner = item->rectTransform();
  corner.setAnchorMin({1, 1});
  corner.setAnchorMax({1, 1});
  // Puts the item's 50 by 50 square exactly into the upper-right corner, so it moves with the
  // screen size.
  corner.setAnchoredPosition({-50, -50});
  EXPECT_EQ(hitAt({1050, 1890}), "Item");
  EXPECT_EQ(hitAt({1950, 2950}), "");
  Screen::setSize(2000, 3000);
  EXPECT_EQ(hitAt({1950, 2950}), "Item");
  EXPECT_EQ(hitAt({1050, 1890}), "");
}

// Random trees changed at random: the hits, in order, match a plain test of
// every live graphic, later in the hierarchy first.
TEST_F(HitReachTest, HitsMatchATestOfEveryGraphicThroughRandomChanges) {
  // A fixed seed repeats the same tree and changes in each run, so a reported step can be
  // replayed.
  Random random(7);
  std::vector<Image*> images{panel, item};
  for (int i = 0; i < 30; ++i) {
    // The upper bound is exclusive. Parents are drawn from all elements so far, which gives nested
    // trees as well as flat ones.
    Image* parent = images[static_cast<size_t>(random.range(0, static_cast<int>(images.size())))];
    images.push_back(&makeElement("E" + std::to_string(i), *parent, {random.range(-100.0f, 300.0f), random.range(-100.0f, 300.0f)},
                                  {random.range(10.0f, 150.0f), random.range(10.0f, 150.0f)}));
  }
  // Walks parents before children and puts each hit at the front, so the result has the last drawn
  // first.
  auto expected = [&](Vec2 point) {
    std::vector<std::string> names;
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
      // An inactive object hides its whole subtree.
      if (!o.activeSelf()) return;
      if (auto* g = o.getComponent<Image>(); g && g->isActiveAndEnabled() && g->hitTest(point, nullptr))
        names.insert(names.begin(), o.name());
      for (auto& child : o.children()) walk(*child);
    };
    walk(canvas.object());
    return names;
  };
  // raycastAll goes through the cached reaches, while expected asks each graphic directly; a reach
  // left too small shows up as a missing name.
  auto actual = [&](Vec2 point) {
    std::vector<std::string> names;
    for (const UiRaycastHit& hit : events.raycastAll(point)) names.push_back(hit.object->name());
    return names;
  };
  for (int step = 0; step < 200; ++step) {
    // Starting at 1 leaves the panel, which holds the whole tree, unchanged.
    Image* target = images[static_cast<size_t>(random.range(1, static_cast<int>(images.size())))];
    Transform& t = target->transform();
    switch (random.range(0, 6)) {
      case 0: t.setLocalPosition(t.localPosition() + Vec3(random.range(-80.0f, 80.0f), random.range(-80.0f, 80.0f), 0)); break;
      case 1: t.setLocalRotation(math::angleAxis(random.range(-180.0f, 180.0f), Vec3(0, 0, 1))); break;
      case 2: t.setLocalScale(Vec3(random.range(0.5f, 2.0f), random.range(0.5f, 2.0f), 1)); break;
      // Negative padding widens and positive narrows, so both directions come up.
      case 3: target->raycastPadding = Vec4(random.range(-40.0f, 20.0f)); break;
      case 4: target->object().setActive(!target->object().activeSelf()); break;
      case 5: target->rectTransform().setSizeDelta({random.range(10.0f, 150.0f), random.range(10.0f, 150.0f)}); break;
    }
    // The first probe meets reaches made stale by the change, the others run on refreshed ones.
    for (int probe = 0; probe < 5; ++probe) {
      const Vec2 point(random.range(0.0f, 800.0f), random.range(0.0f, 800.0f));
      ASSERT_EQ(actual(point), expected(point)) << "step " << step << " at " << point.x << ", " << point.y;
    }
  }
}

}  // namespace
}  // namespace engine
