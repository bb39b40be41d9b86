/*
 * Pins down how a console line is cut into words and how a cursor, iteratedIndex, moves while
 * those words are matched and read. The cursor is the state that the matching, integer and text
 * calls share, so the outcome of one call decides which word the next one looks at. The tests
 * therefore check the cursor along with the results, on failed calls too.
 */
#include "game/debug/DebugConsoleEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vandoly {
namespace {

// Each white-space character ends a word, so n of them give n + 1 words. Two spaces leave an empty
// word between them, a trailing one leaves an empty last word, and the empty line still has one
// word.
TEST(DebugConsoleEventTest, SplitsAtEveryWhiteSpaceCharacter) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases{
      {"load 12", {"load", "12"}},
      {"load  12", {"load", "", "12"}},
      {"", {""}},
      {"a\tb\nc", {"a", "b", "c"}},
      {"end ", {"end", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(DebugConsoleEvent(c.line).words, c.words) << '"' << c.line << '"';
}

// Matching "load" moves the cursor to 1 and the integer moves it to 2. popInt then reads the word
// before the cursor and steps back to 1.
TEST(DebugConsoleEventTest, ReadsAWordThenAnInteger) {
  DebugConsoleEvent event("load 12");
  ASSERT_TRUE(event.isString("load"));
  ASSERT_TRUE(event.andInt());
  EXPECT_EQ(event.popInt(), 12);
  EXPECT_EQ(event.iteratedIndex, 1);
}

TEST(DebugConsoleEventTest, AcceptsOnlyWholeThirtyTwoBitIntegers) {
  struct Case {
    std::string word;
    bool isInt;
  };
  const std::vector<Case> cases{
      {"12", true},          {"-7", true},          {"+5", true},         {"2147483647", true},
      {"-2147483648", true}, {"2147483648", false}, {"12abc", false},     {"abc", false},
      {"", false},           {"+", false},          {"+-5", false},       {"1.5", false},
  };
  for (const Case& c : cases) {
    DebugConsoleEvent event(c.word);
    EXPECT_EQ(event.isInt(), c.isInt) << '"' << c.word << '"';
    EXPECT_EQ(event.iteratedIndex, c.isInt ? 1 : 0) << "a failed parse leaves the cursor";
  }
}

TEST(DebugConsoleEventTest, TheCursorStopsAtTheEnd) {
  DebugConsoleEvent event("go");
  EXPECT_TRUE(event.isString("go"));
  EXPECT_FALSE(event.andString("go"));  // past the last word
  EXPECT_FALSE(event.andInt());
  EXPECT_EQ(event.iteratedIndex, 1);

  DebugConsoleEvent mismatch("a b");
  EXPECT_FALSE(mismatch.isString("b"));
  EXPECT_EQ(mismatch.iteratedIndex, 1) << "a mismatch still moves the cursor on";
}

// Past the end, before the start and a word that is no number ("x" at index 1) all raise the same
// exception type, so a caller needs one handler.
TEST(DebugConsoleEventTest, OutOfRangeReadsRaiseTheFormatError) {
  DebugConsoleEvent event("12 x");
  EXPECT_THROW(event.popInt(), std::invalid_argument);  // cursor 0: nothing before it
  EXPECT_THROW(event.getInt(2), std::invalid_argument);
  EXPECT_THROW(event.getInt(-1), std::invalid_argument);
  EXPECT_THROW(event.getInt(1), std::invalid_argument);
  EXPECT_EQ(event.getInt(0), 12);
}

// All or nothing: "set" matches before "speed" fails, yet the cursor is back at 0. A single
// isString, by contrast, moves on even when it fails.
TEST(DebugConsoleEventTest, MatchesLeadingWordsAsAWhole) {
  DebugConsoleEvent event("set level 4");
  EXPECT_FALSE(event.isStrings({"set", "speed"}));
  EXPECT_EQ(event.iteratedIndex, 0);
  EXPECT_FALSE(event.isStrings({"set", "level", "4", "now"}));
  ASSERT_TRUE(event.isStrings({"set", "level"}));
  EXPECT_EQ(event.iteratedIndex, 2);
  EXPECT_TRUE(event.andInt());
}

// The rewind makes the second call return the whole line, "say" included, so a caller that needs
// the rest twice has to keep the first result.
TEST(DebugConsoleEventTest, RemainingTextEndsEachWordWithASpaceAndRewinds) {
  DebugConsoleEvent event("say hello world");
  ASSERT_TRUE(event.isString("say"));
  EXPECT_EQ(event.remainingText(), "hello world ");
  EXPECT_EQ(event.iteratedIndex, 0);
  EXPECT_EQ(event.remainingText(), "say hello world ");
}

}  // namespace
}  // namespace vandoly
