/*
 * Checks which voice lines may start, where their clips come from and which source plays them. A
 * line is asked for by key and host, begins one frame later as a one-shot on the host's single
 * source, and is then remembered as the last one played. That memory holds back the same line for
 * three seconds, while feature flags and the current language can refuse every line.
 */
#include <gtest/gtest.h>

#include "engine/services/Localization.h"
#include "tests/game/feedback/FeedbackTest.h"

namespace vandoly {
namespace {

using testing::FeedbackTest;

class VoiceOverTest : public FeedbackTest {
 protected:
  // Voice-over has to be switched on here, or the requests in the tests would be refused.
  VoiceOverTest() : host(makeObject("Speaker")) { flags->voiceOver = true; }

  // The clips started on the host so far (one-shots still sounding).
  int sounding() const {
    // The host has no source until its first line starts, which counts as nothing sounding.
    auto* source = host.getComponent<engine::AudioSource>();
    return source ? source->oneShotCount() : 0;
  }
  void say(const std::string& key) {
    audio->playVoiceOver(key, &host);
    stepFrames(1);
  }

  engine::SceneObject& host;
};

TEST_F(VoiceOverTest, ALineComesFromItsFolderElseTheGirlsAfterOneFrame) {
  audio->playVoiceOver("Welcome", &host);
  EXPECT_EQ(sourceCount(host), 0);
  stepFrames(1);
  ASSERT_EQ(sounding(), 1);
  EXPECT_FLOAT_EQ(host.getComponent<engine::AudioSource>()->volume(), 0.75f);
  EXPECT_EQ(audio->lastPlayedVoiceOver, "Welcome");

  // Four seconds let the first clip end, so the count of 1 below belongs to the second line alone.
  stepSeconds(4.0f);
  say("WellDone");  // only under VoiceOver/Girl/
  EXPECT_EQ(audio->lastPlayedVoiceOver, "WellDone");
  EXPECT_EQ(sounding(), 1);

  say("Nobody");
  say("");
  EXPECT_EQ(audio->lastPlayedVoiceOver, "WellDone");
  // A request without a host starts nothing and leaves the last line as it was.
  audio->playVoiceOver("Welcome", nullptr);
  stepFrames(1);
  EXPECT_EQ(audio->lastPlayedVoiceOver, "WellDone");
}

TEST_F(VoiceOverTest, EachHostKeepsOneSourceForAllItsLines) {
  engine::SceneObject& other = makeObject("Other");
  for (int i = 0; i < 3; ++i) {
    say("Welcome");
    // Longer than the three-second hold, so all three requests really play and could each have
    // added a source.
    stepSeconds(3.5f);
  }
  audio->playVoiceOver("WellDone", &other);
  stepFrames(1);
  EXPECT_EQ(sourceCount(host), 1);
  EXPECT_EQ(sourceCount(other), 1);
}

TEST_F(VoiceOverTest, TheSameLineWithinThreeSecondsPlaysOnce) {
  say("Welcome");
  stepSeconds(1.0f);
  // Only the repeated key is held back; another line may start meanwhile.
  EXPECT_FALSE(audio->canPlayVoiceOver("Welcome"));
  EXPECT_TRUE(audio->canPlayVoiceOver("WellDone"));
  say("Welcome");
  EXPECT_EQ(sounding(), 0);  // the first has ended; the repeat did not start
  say("WellDone");
  EXPECT_EQ(sounding(), 1);
  stepSeconds(3.1f);
  EXPECT_TRUE(audio->canPlayVoiceOver("WellDone"));
}

TEST_F(VoiceOverTest, TheSwitchesAndTheLanguageGateVoiceOver) {
  struct Case {
    bool voiceOver;
    const char* locale;
    bool forNonEnglish;
    bool plays;
  };
  const Case cases[] = {
      {true, "en", false, true},  {false, "en", true, false}, {true, "fr", false, false},
      {true, "fr", true, true},
  };
  // `canPlayVoiceOver` only asks and starts nothing, so no case holds back the next one. The main
  // switch outranks the rest, English ignores the extra flag and French needs it.
  for (const Case& c : cases) {
    flags->voiceOver = c.voiceOver;
    flags->voiceOverForNonEnglish = c.forNonEnglish;
    ASSERT_TRUE(engine::Localization::current().selectLocale(c.locale));
    EXPECT_EQ(audio->canPlayVoiceOver("Welcome"), c.plays) << c.voiceOver << c.locale << c.forNonEnglish;
  }
  // With no flags at all, the answer is no.
  FeatureFlags::Instance = nullptr;
  EXPECT_FALSE(audio->canPlayVoiceOver("Welcome"));
}

}  // namespace
}  // namespace vandoly
