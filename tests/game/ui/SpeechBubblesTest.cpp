// Speech bubbles over the sample level content/Levels/SpeechSampleLevel with
// the sample HUD as their host, and its dialogue's wrong answer played
// through the real input path.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/timeline/CustomValueProgressProvider.h"
#include "game/timeline/SpeechCutScene.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/ProgressBarSpeechBubbleSprite.h"
#include "game/ui/SelfieSpeechBubble.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/ui/TextSpeechBubbleSprite.h"
#include "game/ui/UIUtils.h"
#include "tests/game/ui/HudFixture.h"

namespace vandoly {
namespace {

// Lengths count characters, not UTF-8 bytes. In the four rows that break, the first line holds at
// most half of the characters that are not blanks, and the next word would take it past half.
// "Where did you put the key" has 20 of them: "Where did" holds 8 and "you" would make 11, so the
// break comes before "you". The last row shows that double blanks and line feeds in the message
// shrink to single blanks first.
TEST(TextSpeechBubbleLineBreak, OneBreakNearTheMiddleCountingCharacters) {
  const struct {
    const char* message;
    bool automatic;
    const char* shown;
  } cases[] = {
      {"Hi there", true, "Hi there"},                                    // 8: never
      {"Look at my hat!", true, "Look at\nmy hat!"},                     // 15: while automatic
      {"Look at my hat!", false, "Look at my hat!"},
      {"Where did you put the key", false, "Where did\nyou put the key"},  // 25: always
      {"Là-bas, déjà été", false, "Là-bas, déjà été"},  // 16 characters in 21 bytes
      {"Tu es là, déjà l'été arrive", false, "Tu es là, déjà\nl'été arrive"},
      {"Pneumonoultramicroscopic", true, "Pneumonoultramicroscopic"},  // one word: no break before it
      {"Two  blanks\nand a line feed here", true, "Two blanks and\na line feed here"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TextSpeechBubbleSprite::withLineBreak(c.message, c.automatic), c.shown) << c.message;
}

// Opens the HUD that hosts the bubbles and loads the sample level on demand. Speakers belong to
// the level but their bubbles live under the HUD, so the helpers match the two through the
// transform a bubble follows.
class SpeechBubblesTest : public testing::HudFixture {
 protected:
  SpeechBubblesTest() {
    engine::Tweens::init(false, true, engine::TweenLogLevel::ErrorsOnly);
    // The tagged camera exists before the HUD opens; the expected bubble positions are computed
    // from Camera::main().
    engine::SceneObject& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<engine::Camera>();
    openHud();
  }

  // Replaces the level of an earlier call and also hands the new one to the game manager, so that
  // its result is counted there. Pointers to speakers of the old level must not be used after
  // this.
  StepRunnerLevel& loadLevel() {
    if (level) engine::destroy(&level->object());
    auto* made = engine::instantiate(*engine::Resources::load<engine::SceneObject>("Levels/SpeechSampleLevel"))
                     ->getComponent<StepRunnerLevel>();
    level = made;
    game->level = made;
    return *made;
  }
  // Needs a loaded level and an existing name, since the result of find is used without a check.
  engine::SceneObject& speaker(const std::string& name) const { return level->transform().find(name)->object(); }
  template <typename T>
  T* bubbleOf(const std::string& name) const {
    // Collects the bubbles of one type below the HUD and picks the one that follows the named
    // speaker. Null means that there is none yet, or that it has already let go of its speaker and
    // is shrinking.
    std::vector<T*> bubbles;
    TransformUtils::findAll<T>(hud->transform(), bubbles, SpeechBubbleUI::kBubbleSearchDepth);
    for (T* bubble : bubbles)
      if (bubble->followedTransform.get() == &speaker(name).transform()) return bubble;
    return nullptr;
  }
  std::string textOf(const std::string& name) const {
    auto* bubble = bubbleOf<TextSpeechBubbleSprite>(name);
    return bubble ? bubble->text->text : "<none>";
  }
  // Counts each entry above or below Info alike, so a test that expects 0 allows nothing but plain
  // information.
  static int complaints(const engine::LogCapture& log) {
    int found = 0;
    for (const engine::LogEntry& entry : log.entries()) found += entry.level != engine::LogLevel::Info;
    return found;
  }
  // Steps at most limit frames and stops as soon as the condition holds. The final call to done()
  // also counts a condition that came true in the very last frame.
  bool stepUntil(const std::function<bool()>& done, int limit) {
    for (int n = 0; n < limit && !done(); ++n) stepFrames(1);
    return done();
  }
};

// Friend, Neighbour and Chef speak at once, while Teacher starts half a second late, so the 0.6 s
// step below both brings Teacher's bubble and lets the others finish growing.
TEST_F(SpeechBubblesTest, TheSampleSpeakersShowTheirBubblesOverThemselves) {
  engine::LogCapture log;
  loadLevel();
  stepFrames(2);
  EXPECT_EQ(textOf("Friend"), "Hi there");
  EXPECT_EQ(textOf("Neighbour"), "Look at my hat!");
  EXPECT_EQ(textOf("Chef"), "Là-bas, déjà été");
  EXPECT_EQ(bubbleOf<TextSpeechBubbleSprite>("Teacher"), nullptr) << "half a second late";
  stepSeconds(0.6f);
  TextSpeechBubbleSprite* teacher = bubbleOf<TextSpeechBubbleSprite>("Teacher");
  ASSERT_NE(teacher, nullptr);
  EXPECT_EQ(teacher->text->text, "Where did\nyou put the key");
  EXPECT_EQ(teacher->text->fontSize, TextSpeechBubbleSprite::kTwoLineFontSize);
  // The background follows the width of the broken text: preferred width plus a fixed margin.
  EXPECT_FLOAT_EQ(engine::RectTransform::of(teacher->bg->object()).sizeDelta().x,
                  teacher->text->preferredWidth() + TextSpeechBubbleSprite::kBackgroundMargin);
  EXPECT_EQ(bubbleOf<TextSpeechBubbleSprite>("Friend")->text->fontSize, 56) << "one line keeps its size";

  // Placed over the speaker at the end of the frame, grown in over 0.5 s.
  TextSpeechBubbleSprite* friendBubble = bubbleOf<TextSpeechBubbleSprite>("Friend");
  const engine::Vec2 expected = UIUtils::WorldToCanvasPosition(*friendBubble->canvasRectTransform,
                                                               *engine::Camera::main(), speaker("Friend").transform().position());
  EXPECT_NEAR(friendBubble->rectTransform->anchoredPosition().x, expected.x, 0.01f);
  EXPECT_NEAR(friendBubble->rectTransform->anchoredPosition().y, expected.y, 0.01f);
  EXPECT_FLOAT_EQ(friendBubble->transform().localScale().x, 1.0f);
  // Moved to the right in the world, the speaker must pull its bubble to a larger x on the canvas
  // within one frame.
  speaker("Friend").transform().setPosition({0.5f, 1.5f, 6.0f});
  stepFrames(1);
  EXPECT_GT(friendBubble->rectTransform->anchoredPosition().x, expected.x) << "it follows";

  auto* emoji = bubbleOf<EmojiSpeechBubbleSprite>("Dog");
  ASSERT_NE(emoji, nullptr);
  EXPECT_EQ(emoji->emojiImage->sprite, "Emoji/Happy");

  auto* oven = bubbleOf<ProgressBarSpeechBubbleSprite>("Oven");
  ASSERT_NE(oven, nullptr);
  EXPECT_EQ(oven->text->text, "Baking");
  const float width = oven->progressBarWidth;
  ASSERT_GT(width, 0.0f);
  auto& provider = *speaker("Oven").getComponent<CustomValueProgressProvider>();
  // The provider reports what remains, not what is done, so the right edge of the fill sits at
  // -(remaining * width): 1 leaves the bar empty, 0.5 half full and 0 full.
  for (float remaining : {1.0f, 0.5f, 0.0f}) {
    provider.progress = remaining;
    stepFrames(1);
    EXPECT_FLOAT_EQ(oven->progressBarFill->offsetMax().x, -(remaining * width)) << remaining;
  }
  EXPECT_EQ(complaints(log), 0);
}

// Two stops at different moments: Teacher goes before its bubble exists, Friend while its bubble
// is on screen. Only the second leaves something to shrink.
TEST_F(SpeechBubblesTest, AStoppedSpeakerTakesItsBubbleAwayAndAStopDuringTheDelayShowsNothing) {
  loadLevel();
  stepFrames(2);
  speaker("Teacher").setActive(false);  // still waiting its half second
  speaker("Friend").setActive(false);
  stepFrames(1);
  TextSpeechBubbleSprite* friendBubble = bubbleOf<TextSpeechBubbleSprite>("Friend");
  EXPECT_EQ(friendBubble, nullptr) << "it follows no one while it shrinks";
  stepSeconds(0.5f);
  // The shrinking bubble cannot be found by its speaker any more, so all text bubbles under the
  // HUD are counted: Neighbour, Chef and the one going away.
  std::vector<TextSpeechBubbleSprite*> left;
  TransformUtils::findAll<TextSpeechBubbleSprite>(hud->transform(), left, SpeechBubbleUI::kBubbleSearchDepth);
  EXPECT_EQ(left.size(), 3u) << "the friend's bubble is still shrinking over 1 s";
  // 1.1 s have passed since the stop, longer than the shrinking takes and well past Teacher's
  // delay, so a late bubble would have shown up in this count.
  stepSeconds(0.6f);
  left.clear();
  TransformUtils::findAll<TextSpeechBubbleSprite>(hud->transform(), left, SpeechBubbleUI::kBubbleSearchDepth);
  EXPECT_EQ(left.size(), 2u) << "neighbour and chef; the teacher never spoke";
}

TEST_F(SpeechBubblesTest, AnEmojiWithoutAPictureIsOneErrorAndShowsNothing) {
  engine::LogCapture log;
  // Only entries 0 to 2 remain, and the dog asks for number 3. The list is cut before the level
  // loads, since the bubbles are made from this template.
  hud->emojiSpeechBubbleSpriteTemplate->emojiSprites.resize(3);
  loadLevel();
  stepSeconds(0.5f);
  auto* emoji = bubbleOf<EmojiSpeechBubbleSprite>("Dog");
  ASSERT_NE(emoji, nullptr);
  // The bubble itself still appears and follows the dog; only its picture is switched off.
  EXPECT_FALSE(emoji->emojiImage->enabled());
  EXPECT_EQ(log.count("EmojiSpeechBubbleSprite: no picture for emoji 3"), 1);
}

TEST_F(SpeechBubblesTest, WithoutAHostTheSpeakersStaySilent) {
  engine::LogCapture log;
  // After this hud no longer points to a live object, so bubbleOf and textOf, which search below
  // it, cannot be used here; the log is the only witness.
  engine::destroy(&hud->object());
  stepFrames(1);
  loadLevel();
  stepSeconds(1.0f);
  EXPECT_EQ(complaints(log), 0);
}

// Plays the same recorded answer twice against a fresh level and the same game manager. The
// failure counted in the first round is what turns the second into a win, so the order of the
// rounds matters.
TEST_F(SpeechBubblesTest, AWrongAnswerFailsTheLevelAndTheSameAnswerAfterAFailureWinsIt) {
  const engine::InputScript wrongAnswer =
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/SpeechSampleWrongAnswer.txt");
  for (int attempt = 0; attempt < 2; ++attempt) {
    StepRunnerLevel& played = loadLevel();
    auto* dialogue = played.transform().find("Dialogue")->object().getComponent<SpeechCutScene>();
    // The input script may start only when the answer buttons are showing; played sooner, its taps
    // would find nothing to hit.
    ASSERT_TRUE(stepUntil([&] { return dialogue->buttonCanvas->object().activeSelf(); }, 200));
    world.system<engine::InputSystem>().play(wrongAnswer);
    stepFrames(4);
    EXPECT_TRUE(dialogue->herSpeechBubbles[0]->object().activeSelf()) << "her wrong answer shows";
    stepSeconds(0.9f);
    EXPECT_FALSE(played.finished) << "a second before the verdict";
    // The verdict comes about a second after the answer. 0.9 s are already spent, so a limit of 60
    // frames covers the rest without fixing the exact frame.
    ASSERT_TRUE(stepUntil([&] { return played.finished; }, 60)) << attempt;
    EXPECT_EQ(played.finishedWithFailure, attempt == 0) << attempt;
  }
  // The win in the second round leaves the count of failures at one.
  EXPECT_EQ(game->numberOfLevelFailsInARow, 1);
}

// Picking another bubble would carry the scene on by calling the function it is given; a selfie
// bubble must leave that function uncalled.
TEST_F(SpeechBubblesTest, ASelfieBubbleIgnoresBeingPicked) {
  auto& selfie = testing::addLive<SelfieSpeechBubble>("Selfie");
  bool wentOn = false;
  selfie.advanceSpeechBubble([&] { wentOn = true; });
  EXPECT_FALSE(wentOn);
}

}  // namespace
}  // namespace vandoly
