// Clip events calling named operations on the animated object.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/animation/AnimationRig.h"

namespace engine::testing {
namespace {

// Records its calls in order, name and argument together, so a test can compare which events
// arrived, in what order and with what argument.
class PageTurner : public Behaviour {
 public:
  std::vector<std::string> calls;
  void flip() { calls.push_back("flip"); }
  void flipBy(int pages) { calls.push_back("flipBy " + std::to_string(pages)); }
  void say(std::string text) { calls.push_back("say " + text); }
};

// Runs during static initialisation. The names given here, not the C++ method names, are what a
// clip event's operation is matched against.
const TypeRegistration<PageTurner, Behaviour> turnerType("AnimationEventTest.PageTurner", [](auto& t) {
  t.operation("flip", &PageTurner::flip).operation("flipBy", &PageTurner::flipBy).operation("say", &PageTurner::say);
});

// Destroys its own object from inside an event.
class Destroyer : public Behaviour {
 public:
  // The object goes at once, with the animator that is still in the middle of its update.
  void boom() { destroyImmediate(&object()); }
};

// boom answers to "flip", so Walk's event at 0 sets it off.
const TypeRegistration<Destroyer, Behaviour> destroyerType("AnimationEventTest.Destroyer",
                                                           [](auto& t) { t.operation("flip", &Destroyer::boom); });

// Answers the clip's "flip" before the page turner and fails.
class JammedTurner : public Behaviour {
 public:
  void flip() { throw std::runtime_error("jammed"); }
};

const TypeRegistration<JammedTurner, Behaviour> jammedType("AnimationEventTest.JammedTurner",
                                                           [](auto& t) { t.operation("flip", &JammedTurner::flip); });

class AnimationEvents : public AnimationRig {
 protected:
  AnimationEvents() {
    turner = hero.addComponent<PageTurner>();
    walk->events = {event(0.0f, "flip"), event(0.5f, "flipBy", 3), event(0.75f, "say", 0, "hello")};
    animator->setController(controller);
  }
  PageTurner* turner = nullptr;
};

// Each update covers a span whose end counts and whose start does not, except on entering a state.
// So flipBy at 0.5 fires for 0.25 to 0.5 and not again for 0.5 to 0.7, and 0.75 is reached between
// 0.7 and 0.8.
TEST_F(AnimationEvents, EventsFireAsPlaybackPassesThem) {
  animator->play("Walk", 0, 0.0f);
  animator->update(0.25f);
  EXPECT_EQ(turner->calls, (std::vector<std::string>{"flip"}));  // the start counts on entering
  animator->update(0.25f);
  EXPECT_EQ(turner->calls, (std::vector<std::string>{"flip", "flipBy 3"}));  // the end of a span counts
  animator->update(0.0f);
  animator->update(0.2f);
  EXPECT_EQ(turner->calls.size(), 2u);
  animator->update(0.1f);
  EXPECT_EQ(turner->calls.back(), "say hello");
}

TEST_F(AnimationEvents, EveryLoopFiresThemAgain) {
  animator->play("Walk", 0, 0.1f);
  animator->update(2.0f);  // 0.1 -> 2.1: two of each from 0.5 on, two starts of a loop
  EXPECT_EQ(turner->calls, (std::vector<std::string>{"flipBy 3", "say hello", "flip", "flipBy 3", "say hello", "flip"}));
}

TEST_F(AnimationEvents, JumpsAndFrozenTimeFireNothing) {
  animator->play("Walk", 0, 0.6f);
  animator->setSpeed(0.0f);
  animator->update(0.5f);
  // The jump from 0.6 to 0.9 leaps over the event at 0.75; only time that is played through
  // counts.
  animator->play("Walk", 0, 0.9f);
  animator->update(0.0f);
  EXPECT_TRUE(turner->calls.empty());
}

TEST_F(AnimationEvents, AnEventNobodyAnswersIsReportedOnce) {
  walk->events = {event(0.5f, "ring")};
  animator->play("Walk", 0, 0.0f);
  // Three loops pass 0.5 three times, yet the report may appear only once.
  animator->update(3.0f);
  EXPECT_EQ(log.count("Animation event \"ring\" of clip \"Walk\" on \"Hero\": no component there has that operation"),
            1);
}

TEST_F(AnimationEvents, AReceiverMayDestroyTheAnimatedObject) {
  SceneObject& doomed = makeObject("Doomed");
  doomed.addComponent<Destroyer>();
  auto* a = doomed.addComponent<Animator>();
  a->setController(controller);
  a->play("Walk", 0, 0.0f);
  // When this returns, the animator and its object are gone, so neither a nor doomed may be used
  // below.
  a->update(0.1f);
  stepFrames(1);  // nothing left to touch
  SUCCEED();
}

TEST_F(AnimationEvents, AReceiverThatThrowsIsLoggedAndTheOthersStillHearTheEvent) {
  SceneObject& book = makeObject("Book", &hero);
  // Added before the page turner so that it hears the event first; its exception must not stop the
  // round.
  book.addComponent<JammedTurner>();
  auto* after = book.addComponent<PageTurner>();
  auto* a = book.addComponent<Animator>();
  a->setController(controller);
  a->play("Walk", 0, 0.0f);
  a->update(0.1f);
  EXPECT_EQ(after->calls, (std::vector<std::string>{"flip"}));
  EXPECT_TRUE(log.contains("runtime_error in AnimationEventTest.JammedTurner on Hero/Book: jammed"));
}

}  // namespace
}  // namespace engine::testing
