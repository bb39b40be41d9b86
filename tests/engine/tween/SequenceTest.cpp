#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class SequenceTest : public testing::WorldTest {
 protected:
  float a = 0.0f, b = 0.0f;
  std::vector<std::string> calls;

  // A linear tween of `field`, as a Tween& for sequences.
  Tween& move(float& field, float to, float duration) {
    return Tweens::to([&field] { return field; }, [&field](float v) { field = v; }, to, duration).setEase(Ease::Linear);
  }
  Tween::Callback note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(SequenceTest, AppendIntervalJoinAndInsertPlaceTweensOnOneTimeline) {
  float c = 0.0f;
  Sequence& s = Tweens::sequence();
  s.append(move(a, 1.0f, 1.0f)).appendInterval(0.5f).append(move(b, 1.0f, 1.0f)).join(move(c, 2.0f, 0.5f));
  s.insertCallback(0.25f, note("quarter")).appendCallback(note("end"));
  EXPECT_FLOAT_EQ(s.duration(), 2.5f);
  EXPECT_EQ(TweenManager::current().activeCount(), 1);  // the children belong to the sequence

  stepFrames(30);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"quarter"}));
  stepFrames(60);  // 1.5 s: a done, the interval over
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(b, 0.0f);
  stepFrames(15);  // 1.75 s
  EXPECT_NEAR(b, 0.25f, 1e-4f);
  EXPECT_NEAR(c, 1.0f, 1e-4f);  // joined: started with b, twice as fast
  stepFrames(45);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FLOAT_EQ(c, 2.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"quarter", "end"}));
}

TEST_F(SequenceTest, ChildrenCaptureTheirStartWhenThePlayheadReachesThem) {
  // Both tweens move `a`: the second must start from where the first left it.
  Sequence& s = Tweens::sequence();
  s.append(move(a, 10.0f, 0.5f)).append(move(a, 20.0f, 0.5f));
  a = 4.0f;  // the first reads its start when the sequence starts, after this
  stepFrames(15);
  EXPECT_NEAR(a, 7.0f, 1e-4f);
  stepFrames(30);  // 0.75 s: halfway from 10 to 20
  EXPECT_NEAR(a, 15.0f, 1e-4f);
}

TEST_F(SequenceTest, DelaysOfChildrenMoveThemLaterAndPrependShiftsEverything) {
  Sequence& s = Tweens::sequence();
  s.append(move(a, 1.0f, 1.0f).setDelay(0.5f));
  s.prepend(move(b, 1.0f, 0.5f));
  s.prependInterval(0.25f);
  EXPECT_FLOAT_EQ(s.duration(), 2.25f);
  stepFrames(30);  // 0.5 s: b is halfway
  EXPECT_NEAR(b, 0.5f, 1e-4f);
  EXPECT_EQ(a, 0.0f);
  stepFrames(45);  // 1.25 s: a starts
  EXPECT_EQ(a, 0.0f);
  stepFrames(30);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  Sequence& inner = Tweens::sequence();
  inner.append(move(a, 1.0f, 0.5f)).append(move(b, 1.0f, 0.5f)).setLoops(2);
  Sequence& outer = Tweens::sequence();
  outer.appendInterval(0.5f).append(inner).appendCallback(note("outer end"));
  EXPECT_FLOAT_EQ(outer.duration(), 2.5f);
  stepFrames(90);               // 1.5 s: inner is at 1.0 s, its second loop just begun
  EXPECT_NEAR(a, 0.0f, 1e-4f);  // the restart put a back
  EXPECT_NEAR(b, 0.0f, 1e-4f);
  stepFrames(60);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer end"}));
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndRewindChildren) {
  Sequence& s = Tweens::sequence();
  s.appendCallback(note("begin")).append(move(a, 1.0f, 0.5f)).appendCallback(note("end"));
  s.setLoops(3, LoopType::Restart);
  stepFrames(45);  // 0.75 s: second loop, halfway
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end", "begin"}));
  stepFrames(45);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end", "begin", "end", "begin", "end"}));
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
  Sequence& s = Tweens::sequence();
  s.append(move(a, 1.0f, 0.5f)).append(move(b, 1.0f, 0.5f)).insertCallback(0.5f, note("middle"));
  s.setLoops(2, LoopType::Yoyo);
  stepFrames(75);  // 1.25 s: back over b, halfway
  EXPECT_NEAR(b, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  stepFrames(45);  // 2 s: back at the start
  EXPECT_NEAR(a, 0.0f, 1e-4f);
  EXPECT_NEAR(b, 0.0f, 1e-4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"middle", "middle"}));
}

TEST_F(SequenceTest, EndlessSequenceAndSequenceEase) {
  Sequence& s = Tweens::sequence();
  s.append(move(a, 1.0f, 1.0f));
  s.setLoops(-1).setEase(Ease::InQuad);
  stepFrames(30);
  EXPECT_NEAR(a, 0.25f, 1e-4f);  // the sequence's ease shapes the whole timeline
  stepFrames(600);
  EXPECT_TRUE(TweenHandle(s).isActive());
}

TEST_F(SequenceTest, PausedFromItsOwnCallbackAndPlayedOnLater) {
  Sequence& s = Tweens::sequence();
  TweenHandle handle = s;
  s.append(move(a, 1.0f, 0.51f));  // the callback falls inside a frame
  s.appendCallback([handle]() mutable { handle.pause(); });
  s.append(move(b, 1.0f, 0.5f));
  stepFrames(60);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(b, 0.0f);  // held at the callback as long as it is paused
  handle.play();
  stepFrames(15);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, ChildWhoseTargetDiesStopsWritingTheRestPlayOn) {
  SceneObject& doomed = makeObject("Doomed");
  Sequence& s = Tweens::sequence();
  s.append(TransformTweens::moveX(doomed.transform(), 5.0f, 0.5f)).join(move(a, 1.0f, 1.0f));
  stepFrames(6);
  destroyImmediate(&doomed);
  stepFrames(60);
  EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, SequenceTargetDyingKillsTheWhole) {
  SceneObject& owner = makeObject("Owner");
  Sequence& s = Tweens::sequence();
  TweenHandle handle = s;
  s.append(move(a, 1.0f, 1.0f)).setTarget(&owner);
  stepFrames(6);
  destroyImmediate(&owner);
  stepFrames(1);
  EXPECT_FALSE(handle.isActive());
  const float where = a;
  stepFrames(30);
  EXPECT_EQ(a, where);
}

TEST_F(SequenceTest, OnlyFreshTweensCanBeAddedAndOnlyBeforeTheStart) {
  Tween& running = move(a, 1.0f, 1.0f);
  stepFrames(1);
  Sequence& s = Tweens::sequence();
  s.append(running);
  EXPECT_EQ(s.size(), 0);
  EXPECT_TRUE(log.contains("only a tween that has not started and is in no sequence can be added"));

  Tween& child = move(b, 1.0f, 1.0f);
  s.append(child);
  Sequence& other = Tweens::sequence();
  other.append(child);  // already in s
  EXPECT_EQ(other.size(), 0);
  other.append(s);
  EXPECT_EQ(other.size(), 1);
  s.append(other);  // a sequence cannot hold its own parent
  EXPECT_EQ(s.size(), 1);

  stepFrames(1);
  other.appendInterval(1.0f);
  EXPECT_TRUE(log.contains("cannot add an interval once the sequence has started"));
  child.kill();
  EXPECT_TRUE(log.contains("a tween inside a sequence cannot be killed on its own"));
}

TEST_F(SequenceTest, KillAndCompleteOfASequence) {
  Sequence& s = Tweens::sequence();
  s.append(move(a, 1.0f, 1.0f)).append(move(b, 1.0f, 1.0f)).appendCallback(note("end"));
  s.onComplete(note("complete"));
  TweenHandle handle = s;
  stepFrames(30);
  handle.complete();
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"end", "complete"}));
  EXPECT_FALSE(handle.isActive());

  Sequence& t = Tweens::sequence();
  t.append(move(a, 5.0f, 1.0f));
  stepFrames(30);
  t.kill();
  EXPECT_NEAR(a, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
