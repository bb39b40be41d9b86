// The in-level HUD: guide-point circles and message texts made from its
// templates, the step buttons, the step bar, the tutorial box and the exit
// button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelThumbnail.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/GuidePointSprite.h"
#include "game/posing/IKLevel.h"
#include "game/posing/TutorialFeedback.h"
#include "game/timeline/DraggableStepPoint.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/ui/MessageFeedback.h"
#include "game/ui/MessageFeedbackText.h"
#include "game/ui/ProgressManager.h"
#include "tests/game/ui/HudFixture.h"

namespace vandoly {
namespace {

using testing::addLive;

// Remembers what the HUD asked of it.
class RecordingBehavior : public ContinueButtonBehavior {
 public:
  // Kept in call order and compared whole, so a repeated or unexpected call fails a test just as a
  // missing one does.
  std::vector<engine::Button*> shown, clicked;
  void handleButtonShown(engine::Button* button) override { shown.push_back(button); }
  void handleButtonClicked(engine::Button* button) override { clicked.push_back(button); }
};

// A step point with its own helper text.
class HelpedStepPoint : public DraggableStepPoint {
 public:
  std::string help;
  float getProgress() override { return 0.0f; }
  std::string getTutorialHelperText() override { return help; }
};

class FixedProvider : public ProgressProvider {
 public:
  // The bar reads this as the share of work left, so the default of 1 means an empty bar.
  float progress = 1.0f;
  float getProgress() override { return progress; }
};

class HudTest : public testing::HudFixture {
 protected:
  // Call makeLevel() first, as the point is parented to the level. The hiding flag goes in through
  // the setup callback because the HUD decides on a circle as the point goes live; set on the
  // returned point it would come too late.
  GuidePoint& addGuidePoint(const std::string& name, bool hidden = false) {
    return addLive<GuidePoint>(name, [&](GuidePoint& p) { p.hideGuidePointSprite = hidden; }, &level->object());
  }
  // Lists copies only, never the templates, with thin circles ahead of thick ones whatever order
  // they were made in.
  std::vector<GuidePointSprite*> circles() const {
    std::vector<GuidePointSprite*> found = copiesNamed<GuidePointSprite>("ThinCircle(Clone)");
    for (GuidePointSprite* thick : copiesNamed<GuidePointSprite>("ThickCircle(Clone)")) found.push_back(thick);
    return found;
  }
  RecordingBehavior& behavior(const std::string& name = "Behavior") { return addLive<RecordingBehavior>(name); }
  // Reads the button's own active flag, so a hidden parent would not change the answer.
  bool shows(const engine::Ref<engine::Button>& button) const { return button->object().activeSelf(); }
};

// ---- guide-point circles and message texts ----

TEST_F(HudTest, AGuidePointGetsACircleBesideTheTemplateForAsLongAsItIsLive) {
  makeLevel();
  openHud();
  GuidePoint& shown = addGuidePoint("Shown");
  addGuidePoint("Hidden", true);
  // No frame is stepped before this check: the circle has to be there as soon as the point is
  // live.
  ASSERT_EQ(circles().size(), 1u) << "a point that hides its circle gets none";
  GuidePointSprite& circle = *circles()[0];
  EXPECT_EQ(circle.guidePoint.get(), &shown);
  EXPECT_EQ(circle.followedTransform.get(), shown.controlPoint.get());
  EXPECT_EQ(circle.transform().parent(), hud->thinGuidePointImage->transform().parent());
  EXPECT_FALSE(hud->thinGuidePointImage->object().activeSelf()) << "the template stays put";

  // Switching the point off is enough to end its circle. The frame step gives the removal time to
  // take effect before the copies are counted.
  shown.object().setActive(false);
  stepFrames(1);
  EXPECT_TRUE(circles().empty());
}

TEST_F(HudTest, TheThickerCircleSettingChangesOnlyCirclesMadeAfterIt) {
  makeLevel();
  openHud();
  addGuidePoint("First");
  // Changed between the two points, so one thin and one thick copy show that the setting is read
  // for each new circle and that the first one is not remade.
  flags->useThickerCircleHints = true;
  addGuidePoint("Second");
  EXPECT_EQ(copiesNamed<GuidePointSprite>("ThinCircle(Clone)").size(), 1u);
  EXPECT_EQ(copiesNamed<GuidePointSprite>("ThickCircle(Clone)").size(), 1u);
}

TEST_F(HudTest, UpdatingTheGuidePointsRebuildsOneCircleAndOneTextForTheLevelsContent) {
  IKLevel& ik = makeLevel<IKLevel>();
  addGuidePoint("Point");
  addGuidePoint("Hidden", true);
  addLive<MessageFeedback>("Message", [](MessageFeedback& m) { m.message = "Nice!"; }, &ik.object());
  openHud();
  // Points that went live with no HUD listening have no circles yet, which is why the level has to
  // announce its content again below.
  EXPECT_TRUE(circles().empty()) << "the points went live before the HUD";

  // Called twice on purpose: a rebuild that only added would leave two circles and two texts. The
  // frame step then lets the replaced copies go before they are counted.
  ik.updateGuidePoints();
  ik.updateGuidePoints();
  stepFrames(1);
  EXPECT_EQ(circles().size(), 1u);
  EXPECT_EQ(copiesNamed<MessageFeedbackText>("MessageText(Clone)").size(), 1u);
  // The level's list holds both points, the hidden one included; hiding affects only the circle.
  EXPECT_EQ(ik.guidePoints.size(), 2u);

  hud->hideAllGuidePointSprites();
  stepFrames(1);
  EXPECT_TRUE(circles().empty());
  EXPECT_FALSE(hud->thinGuidePointImage->object().activeSelf());
}

TEST_F(HudTest, AMessageTextShowsItsFallbackAndFollowsTheMessagesVisibility) {
  makeLevel();
  auto& message = addLive<MessageFeedback>("Message", [](MessageFeedback& m) {
    m.message = "Keep going";
    m.hideOnDisable = true;
  }, &level->object());
  // The message was live before the HUD opened, so its text is made by this explicit update.
  openHud().updateGuidePoints(*level);
  stepFrames(1);
  MessageFeedbackText& text = *copiesNamed<MessageFeedbackText>("MessageText(Clone)").at(0);
  EXPECT_EQ(text.text->text, "Keep going") << "key id 0: the fallback, unlocalised";
  EXPECT_FALSE(text.text->enabled()) << "the message starts hidden";

  // The cases run in order on one message, each starting from the state the last one left. The
  // second setVisible(true) is needed so that the deactivation after it has something visible to
  // hide.
  struct Case {
    const char* change;
    void (*apply)(MessageFeedback&);
    bool shown;
  };
  const Case cases[] = {
      {"setVisible(true)", [](MessageFeedback& m) { m.setVisible(true); }, true},
      {"makeInvisibleIfTrue(false)", [](MessageFeedback& m) { m.makeInvisibleIfTrue(false); }, true},
      {"makeInvisibleIfTrue(true)", [](MessageFeedback& m) { m.makeInvisibleIfTrue(true); }, false},
      {"setVisible(true) again", [](MessageFeedback& m) { m.setVisible(true); }, true},
      {"deactivated with hideOnDisable", [](MessageFeedback& m) { m.object().setActive(false); }, false},
  };
  for (const Case& c : cases) {
    c.apply(message);
    stepFrames(1);
    EXPECT_EQ(text.text->enabled(), c.shown) << c.change;
  }
}

TEST_F(HudTest, AThumbnailGivesTheTitleItsDelayAndThenFadesIn) {
  makeLevel();
  addLive<LevelThumbnail>("Thumbnail", [](LevelThumbnail& t) {
    t.sprite = "Thumbs/Cat";
    t.bgColor = engine::Color{0.2f, 0.4f, 0.6f, 1.0f};
    t.delayBeforeShowing = 1.0f;
  }, &level->object());
  openHud().updateGuidePoints(*level);
  engine::Image& container = *hud->levelThumbnailContainer;
  EXPECT_TRUE(container.object().activeSelf());
  EXPECT_EQ(hud->levelThumbnailImage->sprite, "Thumbs/Cat");
  // The container takes its colour from the thumbnail but starts at alpha 0, although the given
  // colour is opaque, so that it can fade in.
  EXPECT_FLOAT_EQ(container.color.b, 0.6f);
  EXPECT_FLOAT_EQ(container.color.a, 0.0f);
  // After 0.25 s for the title and 1 s of delay, 0.25 s of the 1.5 s are left for the title's
  // fade-out, so the thumbnail must still be fully transparent.
  stepSeconds(1.5f);  // the title's 0.25 s, the delay, most of its fade-out
  EXPECT_FLOAT_EQ(container.color.a, 0.0f);
  // At 2.1 s in all the hand-over is complete: container and picture are opaque and the title is
  // gone.
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(container.color.a, 1.0f);
  EXPECT_FLOAT_EQ(hud->levelThumbnailImage->color.a, 1.0f);
  EXPECT_FLOAT_EQ(hud->titleText->color.a, 0.0f);

  hud->hideThumbnail();
  EXPECT_FALSE(container.object().activeSelf());
}

// ---- step buttons ----

TEST_F(HudTest, TheContinueButtonWinsOverTheSkipButton) {
  struct Case {
    const char* name;
    std::vector<ContinueButtonType> requests;
    bool continueShown, skipShown;
  };
  using enum ContinueButtonType;
  const Case cases[] = {
      {"skip alone", {Skip}, false, true},
      {"continue takes a shown skip away", {Skip, Continue}, true, false},
      {"skip is ignored while continue shows", {Continue, Skip}, true, false},
  };
  makeLevel();
  openHud();
  RecordingBehavior& b = behavior();
  for (const Case& c : cases) {
    // The cases share one HUD, and a continue button left up by one case would make the next one's
    // skip request be ignored.
    hud->hideContinueButton();
    for (ContinueButtonType type : c.requests) hud->showContinueButton(b, type);
    EXPECT_EQ(shows(hud->continueButton), c.continueShown) << c.name;
    EXPECT_EQ(shows(hud->skipButton), c.skipShown) << c.name;
  }
}

TEST_F(HudTest, AShownButtonKeepsItsBehaviourAndAFinishedLevelShowsNone) {
  makeLevel();
  openHud();
  RecordingBehavior& first = behavior("First");
  RecordingBehavior& second = behavior("Second");
  hud->showContinueButton(first, ContinueButtonType::Continue);
  hud->showContinueButton(second, ContinueButtonType::Continue);
  // The second request came while the button was up, so it is dropped whole: the first behaviour
  // stays in charge, is told once, and the second hears nothing.
  EXPECT_EQ(hud->continueButtonBehavior.get(), &first);
  EXPECT_EQ(first.shown, std::vector<engine::Button*>{hud->continueButton.get()});
  EXPECT_TRUE(second.shown.empty());

  // The button is put away first, so that the refusal below can only come from the finished level
  // and not from a button already showing.
  hud->hideContinueButton();
  level->finished = true;
  hud->showContinueButton(second, ContinueButtonType::Continue);
  EXPECT_FALSE(shows(hud->continueButton));
}

TEST_F(HudTest, ATapOnTheContinueButtonReachesTheHeldBehaviour) {
  makeLevel();
  openHud();
  stepSeconds(0.6f);  // the screen has faded in
  RecordingBehavior& b = behavior();
  hud->showContinueButton(b, ContinueButtonType::Continue);
  // A real touch at 860, 270, pressed and released, instead of a direct press(). The point has to
  // lie on the continue button, so moving the button in the screen's layout means changing these
  // numbers.
  world.system<engine::InputSystem>().play(engine::InputScript::parse("0 touch down 0 860 270\n1 touch up 0\n"));
  stepFrames(3);
  EXPECT_EQ(b.clicked, std::vector<engine::Button*>{hud->continueButton.get()});
}

TEST_F(HudTest, TheFinishHidesTheStepButtonsAndTheTutorialBox) {
  IKLevel& ik = makeLevel<IKLevel>();
  openHud();
  hud->showContinueButton(behavior(), ContinueButtonType::Continue);
  // The HUD is not called here: it has to react to the level's own change of state.
  ik.setTransitioningToFinish(true);
  EXPECT_FALSE(shows(hud->continueButton));
  EXPECT_FALSE(hud->tutorialFeedback->object().activeSelf());
}

// ---- step points and the tutorial box ----

TEST_F(HudTest, AnActiveStepPointShowsItsHelpInTheTutorialBoxUntilItGoesOff) {
  makeLevel();
  openHud();
  TutorialFeedback& tutorial = *hud->tutorialFeedback;
  auto& point = addLive<HelpedStepPoint>("Point", [](HelpedStepPoint& p) { p.help = "SLIDE TO MOVE"; }, &level->object());
  // The help is shown within this call, as no frame is stepped before the checks.
  point.setActive(true);
  EXPECT_EQ(tutorial.message->text, "SLIDE TO MOVE");
  EXPECT_TRUE(tutorial.messageContainer->object().activeSelf());

  hud->showContinueButton(behavior(), ContinueButtonType::Continue);
  // Going inactive clears more than the help: the continue button goes too, even though it was
  // shown for a separate behaviour.
  point.setActive(false);
  EXPECT_EQ(tutorial.message->text, "");
  EXPECT_FALSE(shows(hud->continueButton));

  auto& silent = addLive<HelpedStepPoint>("Silent", &level->object());
  // An empty help string counts as no help, so the box stays closed instead of opening blank.
  silent.setActive(true);
  EXPECT_FALSE(tutorial.messageContainer->object().activeSelf()) << "no help, no box";
}

TEST_F(HudTest, OnAStepLevelThatIsNotARunnerTheTutorialKeepsItsStartText) {
  // The runner flag is cleared before the HUD opens, since the tutorial box is already in its
  // start-only mode when openHud() returns.
  makeLevel<StepRunnerLevel>().runner = false;
  openHud();
  TutorialFeedback& tutorial = *hud->tutorialFeedback;
  EXPECT_TRUE(tutorial.showOnlyOnStart);
  stepFrames(2);
  EXPECT_EQ(tutorial.message->text, "HOLD TO MOVE");
  // A step point with help would normally replace the text. In start-only mode it must not, so the
  // start text is checked again after the point goes active.
  addLive<HelpedStepPoint>("Point", [](HelpedStepPoint& p) { p.help = "SLIDE TO MOVE"; }, &level->object())
      .setActive(true);
  EXPECT_EQ(tutorial.message->text, "HOLD TO MOVE");
}

// ---- the step bar ----

TEST_F(HudTest, TheStepBarFillsAsTheRemainingWorkFalls) {
  makeLevel();
  // Provider and level number are set before the HUD opens: the bar looks for its provider in the
  // scene by itself, and the number feeds its two labels.
  auto& provider = addLive<FixedProvider>("Provider", &level->object());
  level->levelIndex = 7;
  ProgressManager& bar = *openHud().progressManager;
  EXPECT_EQ(bar.progressProvider.get(), &provider) << "found in the scene";
  EXPECT_TRUE(bar.progressBarContainer->object().activeSelf());
  EXPECT_FLOAT_EQ(bar.progressBarWidth, 800.0f);

  struct Case {
    float remaining, rightOffset;
  };
  // The offset is the remaining share, held between 0 and 1, times -800. So 0.25 gives -200, while
  // -0.5 counts as 0 and 1.5 counts as 1, and the fill never leaves the bar.
  for (const Case c : {Case{1.0f, -800.0f}, Case{0.25f, -200.0f}, Case{0.0f, 0.0f}, Case{-0.5f, 0.0f}, Case{1.5f, -800.0f}}) {
    provider.progress = c.remaining;
    stepFrames(1);
    EXPECT_FLOAT_EQ(bar.progressBarFill->offsetMax().x, c.rightOffset) << "remaining " << c.remaining;
  }
  // The labels show the current level and the one after it, 7 and 7 + 1 = 8.
  EXPECT_EQ(TransformUtils::find<engine::Text>(&bar.transform(), "FromLevel", 3)->text, "7");
  EXPECT_EQ(TransformUtils::find<engine::Text>(&bar.transform(), "ToLevel", 3)->text, "8");

  // Null is a valid argument: it hides the bar and leaves the fill empty, so no old progress shows
  // when a provider is set later.
  bar.setProgressProvider(nullptr);
  EXPECT_FALSE(bar.progressBarContainer->object().activeSelf());
  EXPECT_FLOAT_EQ(bar.progressBarFill->offsetMax().x, -800.0f);
}

// ---- the exit button ----

TEST_F(HudTest, TheExitButtonActsOnTheFirstClickOnly) {
  makeLevel();
  openHud();
  int exits = 0;
  // The counter is captured by reference, so it has to outlive the presses. The handler is used up
  // by the first press, which keeps a double tap from leaving the level twice.
  hud->registerExitButtonHandler([&exits] { ++exits; });
  EXPECT_TRUE(hud->exitButton->object().activeSelf());
  hud->exitButton->press();
  hud->exitButton->press();
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace vandoly
