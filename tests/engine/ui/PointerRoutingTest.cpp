/*
 * Feeds simulated touches and mouse moves to the UI event system and checks which objects hear
 * which pointer events, and in what order. Recorder components append what they hear to one shared
 * journal; a test builds overlapping elements, gives input, steps frames where needed, and then
 * reads the journal through take(), which also empties it. Each take() therefore covers just the
 * input since the one before. In the recorded order of a touch tap, enter comes first and down
 * second, which is why many tests look at index 1 to learn who was hit.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

// Shared by the recorders of a test, so events of different objects land in one sequence and their
// relative order can be checked. It outlives a single test, hence the clearing in the fixture's
// constructor.
std::vector<std::string> journal;

// Writes every pointer event it hears as "<object>:<event>".
class Recorder : public Behaviour,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler {
 public:
  // Entries carry just the object's name, so elements that a test wants to tell apart need
  // different names.
  void note(const char* what) { journal.push_back(object().name() + ":" + what); }
  void onPointerEnter(PointerEventData&) override { note("enter"); }
  void onPointerExit(PointerEventData&) override { note("exit"); }
  void onPointerDown(PointerEventData& e) override {
    note("down");
    lastDown = e.position;
  }
  void onPointerUp(PointerEventData&) override { note("up"); }
  void onPointerClick(PointerEventData& e) override {
    note("click");
    clickCount = e.clickCount;
  }
  void onBeginDrag(PointerEventData&) override { note("beginDrag"); }
  void onDrag(PointerEventData& e) override {
    note("drag");
    lastDragDelta = e.delta;
  }
  void onEndDrag(PointerEventData&) override { note("endDrag"); }
  void onDrop(PointerEventData&) override { note("drop"); }

  Vec2 lastDown{0.0f};
  // Overwritten by each drag event, so after a gesture it holds the delta of the last one.
  Vec2 lastDragDelta{0.0f};
  int clickCount = 0;
};

const TypeRegistration<Recorder, Behaviour> recorderType("PointerRecorder");

// Fails on every press, before the recorder beside it.
class FailingPress : public Behaviour, public PointerDownHandler {
 public:
  void onPointerDown(PointerEventData&) override { throw std::runtime_error("stuck"); }
};

const TypeRegistration<FailingPress, Behaviour> failingType("FailingPress");

class PointerRoutingTest : public testing::UiTest {
 protected:
  // GoogleTest builds a new fixture for each test, but the journal is a global: a test that ends
  // without take(), such as the double tap one, would otherwise leave its events to the next.
  PointerRoutingTest() { journal.clear(); }

  Image& recorded(const std::string& name, SceneObject& parent, Vec2 corner, Vec2 size) {
    Image& image = makeElement(name, parent, corner, size);
    image.object().addComponent<Recorder>();
    return image;
  }
  // Lets a test pass a Canvas or an Image as the parent directly; the work is done by the overload
  // above.
  Image& recorded(const std::string& name, Component& parent, Vec2 corner, Vec2 size) {
    return recorded(name, parent.object(), corner, size);
  }
  std::vector<std::string> take() {
    auto out = journal;
    journal.clear();
    return out;
  }

  // Initialised after the UiTest base and before the constructor body, so the canvas is there by
  // the time a test adds elements.
  Canvas& canvas = makeCanvas();
};

using Events = std::vector<std::string>;

// Back spans 100 to 500 on both axes and Front 200 to 300. The point 250 lies in both, yet only
// Front hears the tap; 150 lies in Back alone, and 700 in neither. A lifted finger also leaves the
// element, so a touch tap ends with exit.
TEST_F(PointerRoutingTest, TapGoesToTheTopMostOfOverlappingElements) {
  recorded("Back", canvas, {100, 100}, {400, 400});
  recorded("Front", canvas, {200, 200}, {100, 100});  // a later sibling draws on top
  tap({250, 250});
  EXPECT_EQ(take(), (Events{"Front:enter", "Front:down", "Front:up", "Front:click", "Front:exit"}));
  tap({150, 150});
  EXPECT_EQ(take(), (Events{"Back:enter", "Back:down", "Back:up", "Back:click", "Back:exit"}));
  tap({700, 700});
  EXPECT_TRUE(take().empty());
}

// All three elements fill the screen, so the hit depends on canvas order alone. Game is added
// last, which shows that the order in which elements are created does not matter across canvases.
TEST_F(PointerRoutingTest, HigherSortingOrderCanvasWinsOverHierarchyOrder) {
  Canvas& popup = makeCanvas("Popup", 5);
  recorded("Dialog", popup, {0, 0}, {1080, 1920});
  Canvas& later = makeCanvas("Later", 0);  // later in the scene but lower in order
  recorded("Hud", later, {0, 0}, {1080, 1920});
  recorded("Game", canvas, {0, 0}, {1080, 1920});
  tap({10, 10});
  EXPECT_EQ(take()[1], "Dialog:down");

  popup.sortingOrder = -1;  // now both others are above it; of those, the later root wins
  tap({10, 10});
  EXPECT_EQ(take()[1], "Hud:down");
}

// Both elements cover the same square, so the later sibling wins until the nested canvas sorts on
// its own. That canvas sits on the Popup object itself, beside the Recorder.
TEST_F(PointerRoutingTest, NestedCanvasWithItsOwnSortingOrderRisesAboveLaterSiblings) {
  Image& popup = recorded("Popup", canvas, {0, 0}, {500, 500});
  recorded("Later", canvas, {0, 0}, {500, 500});
  Canvas* own = popup.object().addComponent<Canvas>();
  tap({10, 10});
  EXPECT_EQ(take()[1], "Later:down");  // a nested canvas without override sorts with its parent
  own->overrideSorting = true;
  own->sortingOrder = 1;
  tap({10, 10});
  EXPECT_EQ(take()[1], "Popup:down");
}

// Tries three separate ways to let a tap through: a graphic that is no raycast target, a group
// that does not block, and a disabled graphic. Each step first turns the previous switch back on,
// so that a single cause explains each result.
TEST_F(PointerRoutingTest, PassThroughGraphicsAndGroupsThatDoNotBlock) {
  recorded("Below", canvas, {0, 0}, {500, 500});
  Image& overlay = recorded("Overlay", canvas, {0, 0}, {500, 500});
  overlay.raycastTarget = false;
  tap({10, 10});
  EXPECT_EQ(take()[1], "Below:down");

  overlay.raycastTarget = true;
  auto* group = overlay.object().addComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  tap({10, 10});
  EXPECT_EQ(take()[1], "Below:down");

  group->blocksRaycasts = true;
  group->interactable = false;  // blocks still, only controls below stop reacting
  tap({10, 10});
  EXPECT_EQ(take()[1], "Overlay:down");

  // Only the Image is disabled. The Recorder on the same object stays enabled but hears nothing,
  // because without its graphic the overlay is not hit.
  overlay.setEnabled(false);
  tap({10, 10});
  EXPECT_EQ(take()[1], "Below:down");
}

// A group's blocksRaycasts reaches the elements below it: Inner has no group and is passed
// through. OwnGroup breaks that chain with ignoreParentGroups, so its own group, which still
// blocks, decides alone.
TEST_F(PointerRoutingTest, GroupAboveASubtreeAndIgnoreParentGroups) {
  SceneObject& panel = makeElement("Panel", canvas, {0, 0}, {500, 500}).object();
  // Takes the panel's own graphic out of play, leaving the two children as the only candidates.
  panel.getComponent<Image>()->raycastTarget = false;
  panel.addComponent<CanvasGroup>()->blocksRaycasts = false;
  recorded("Inner", panel, {0, 0}, {100, 100});
  Image& own = recorded("OwnGroup", panel, {200, 0}, {100, 100});
  own.object().addComponent<CanvasGroup>()->ignoreParentGroups = true;
  tap({50, 50});
  EXPECT_TRUE(take().empty());
  tap({250, 50});
  EXPECT_EQ(take()[1], "OwnGroup:down");
}

// Content starts at the window's corner and spans 100 to 500 on screen, while the window ends at
// 200. The point 350 is inside Content but outside the mask, so the tap finds nothing.
TEST_F(PointerRoutingTest, MaskClipsWhatIsBelowIt) {
  Image& window = makeElement("Window", canvas, {100, 100}, {100, 100});
  window.object().addComponent<Mask>();
  recorded("Content", window, {0, 0}, {400, 400});  // reaches far beyond the window
  tap({150, 150});
  EXPECT_EQ(take()[1], "Content:down");
  tap({350, 350});
  EXPECT_TRUE(take().empty());
}

// Padding moves the edges of the hit area inwards. The element spans 100 to 200: with -50 it is
// hit from 50 to 250, so 60 counts; with 20 it is hit from 120 to 180, so 110 misses and 150 hits.
TEST_F(PointerRoutingTest, RaycastPaddingShrinksOrGrowsTheHitArea) {
  Image& target = recorded("Target", canvas, {100, 100}, {100, 100});
  target.raycastPadding = Vec4(-50.0f);  // 50 more on every side
  tap({60, 60});
  EXPECT_EQ(take()[1], "Target:down");
  target.raycastPadding = Vec4(20.0f);
  tap({110, 110});
  EXPECT_TRUE(take().empty());
  tap({150, 150});
  EXPECT_EQ(take()[1], "Target:down");
}

// Icon is the graphic under the finger, but it has no Recorder, so the whole tap goes to its
// parent. Icon is missing from the journal for that reason, not because it was not hit.
TEST_F(PointerRoutingTest, EventsBubbleToTheNearestAncestorWithAHandler) {
  Image& card = recorded("Card", canvas, {0, 0}, {300, 300});
  makeElement("Icon", card, {10, 10}, {50, 50});  // no handler of its own
  tap({20, 20});
  EXPECT_EQ(take(), (Events{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));
  EXPECT_EQ(events.pointer(0)->rawPointerPress.get(), nullptr);  // cleared after the release
}

// The moves lie 5, 20 and 550 pixels from the press. The first gives no event; the second gives
// beginDrag and drag together. At 600 the pointer is over Target, which gets enter and later drop,
// while drag, up and endDrag stay with Handle, where the press began. The drop comes before
// endDrag.
TEST_F(PointerRoutingTest, DragPastTheThresholdBeginsDragsAndEndsWithoutClick) {
  Image& handle = recorded("Handle", canvas, {0, 0}, {200, 200});
  recorded("Target", canvas, {500, 0}, {200, 200});
  input.touchDown(0, {50, 50});
  stepFrames(1);
  for (float x : {55.0f, 70.0f, 600.0f}) {  // 5 px is not yet a drag; 20 px is
    input.touchMove(0, {x, 50});
    // One frame per move, so that each position is handled by itself and not merged into a single
    // jump.
    stepFrames(1);
  }
  input.touchUp(0);
  stepFrames(1);
  EXPECT_EQ(take(),
            (Events{"Handle:enter", "Handle:down", "Handle:beginDrag", "Handle:drag", "Handle:exit", "Target:enter",
                    "Handle:drag", "Handle:up", "Target:drop", "Handle:endDrag", "Target:exit"}));
  // The delta counts from the previous position, not from the press: 600 - 70 = 530.
  EXPECT_EQ(handle.getComponent<Recorder>()->lastDragDelta, Vec2(530, 0));
}

// The up event belongs to the element that was pressed, even with the finger over another one; a
// click also needs the release to be over the pressed element. Counting single entries leaves the
// rest of the sequence open.
TEST_F(PointerRoutingTest, ReleaseAwayFromThePressedElementIsNoClick) {
  recorded("A", canvas, {0, 0}, {100, 100});
  recorded("B", canvas, {200, 0}, {100, 100});
  input.touchDown(0, {50, 50});
  input.touchUp(0, {250, 50});  // lifted over B in one jump: no frame of dragging
  stepFrames(2);
  auto got = take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "A:click"), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "A:up"), 1);
}

// The second tap follows at once and raises the count to 2. After 30 idle frames the series is
// over and counting starts again at 1.
TEST_F(PointerRoutingTest, QuickSecondTapCountsAsADoubleClick) {
  Image& target = recorded("Target", canvas, {0, 0}, {100, 100});
  tap({10, 10});
  tap({10, 10});
  EXPECT_EQ(target.getComponent<Recorder>()->clickCount, 2);
  stepFrames(30);
  tap({10, 10});
  EXPECT_EQ(target.getComponent<Recorder>()->clickCount, 1);
}

// Each finger has its own pointer, and its enter and down stay together, finger 0 before finger 1.
// Asking about id 5, which was never used, answers false.
TEST_F(PointerRoutingTest, TwoFingersReachTwoElements) {
  recorded("Left", canvas, {0, 0}, {100, 100});
  recorded("Right", canvas, {500, 0}, {100, 100});
  input.touchDown(0, {10, 10});
  input.touchDown(1, {510, 10});
  stepFrames(1);
  EXPECT_EQ(take(), (Events{"Left:enter", "Left:down", "Right:enter", "Right:down"}));
  EXPECT_TRUE(events.isPointerOverUi(1));
  EXPECT_FALSE(events.isPointerOverUi(5));
}

// Unlike a finger, a mouse enters by moving alone and stays over the element after the button is
// released; exit comes only when it moves away. Down, up and the last move are given without a
// frame between them, and still each event arrives in order.
TEST_F(PointerRoutingTest, MouseHoversWithoutPressing) {
  recorded("Target", canvas, {0, 0}, {100, 100});
  input.mouseMove({10, 10});
  stepFrames(1);
  input.mouseDown(0, {10, 10});
  input.mouseUp(0);
  input.mouseMove({300, 300});
  stepFrames(3);
  EXPECT_EQ(take(), (Events{"Target:enter", "Target:down", "Target:up", "Target:click", "Target:exit"}));
}

TEST_F(PointerRoutingTest, ButtonClicksOnlyWhileInteractable) {
  Image& image = makeElement("Button", canvas, {0, 0}, {200, 100});
  auto* button = image.object().addComponent<Button>();
  // Created after the button but moved to the front of the sibling list, so it is drawn behind.
  // Its Recorder would show a tap that leaks through the button.
  recorded("Behind", canvas, {0, 0}, {1080, 1920}).transform().setAsFirstSibling();
  int clicks = 0;
  button->onClick.add([&] { ++clicks; });

  tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events.currentSelected(), &image.object());

  button->interactable = false;
  tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(take().empty());  // the button still takes the tap: nothing behind hears it

  // With the button's own flag on again, only the group can hold the click back.
  button->interactable = true;
  image.object().addComponent<CanvasGroup>()->interactable = false;
  tap({50, 50});
  EXPECT_EQ(clicks, 1);
  // Pressing from code obeys the same rule as a tap.
  button->press();
  EXPECT_EQ(clicks, 1);
}

// The button destroys its own object inside the click, while the event system is still busy with
// that release. Afterwards image, button and doomed no longer refer to a live object, so the
// checks go through events alone. The second tap lands on the now empty spot and shows that no
// state of the dead element is used.
TEST_F(PointerRoutingTest, HandlerThatDestroysItsObjectEndsThePointerQuietly) {
  Image& image = makeElement("Doomed", canvas, {0, 0}, {100, 100});
  auto* button = image.object().addComponent<Button>();
  SceneObject* doomed = &image.object();
  button->onClick.add([doomed] { destroyImmediate(doomed); });
  tap({10, 10});
  EXPECT_FALSE(events.raycast({10, 10}).isValid());
  tap({10, 10});
}

TEST_F(PointerRoutingTest, WorldCameraNeededForWorldCanvas) {
  Canvas& world = makeCanvas("World");
  world.renderMode = RenderMode::WorldSpace;
  // Gives the canvas something that could be hit, so the miss is not merely due to an empty
  // canvas.
  recorded("Sign", world, {0, 0}, {100, 100});
  // No camera in the scene: a world canvas cannot be seen, so nothing is hit.
  EXPECT_FALSE(events.raycast({50, 50}).isValid());
}

// The failing component is added before the Recorder and so is called first. That the Recorder
// still hears down, and the rest of the tap, shows that the exception stops neither the other
// handlers on the object nor later events.
TEST_F(PointerRoutingTest, AHandlerThatThrowsIsLoggedAndTheRestOfThePointerGoesOn) {
  Image& target = makeElement("Target", canvas, {0, 0}, {100, 100});
  target.object().addComponent<FailingPress>();
  target.object().addComponent<Recorder>();
  tap({10, 10});
  EXPECT_EQ(take(), (Events{"Target:enter", "Target:down", "Target:up", "Target:click", "Target:exit"}));
  // The log line names the exception type, the component, the object's path from its root and the
  // exception's own text.
  EXPECT_TRUE(log.contains("runtime_error in FailingPress on Canvas/Target: stuck"));
}

}  // namespace
}  // namespace engine
