/*
 * Checks that a remote configuration, which must be a single JSON object, becomes an ordered list
 * of key and text pairs that can be written back as JSON or looked up with a default. Input of
 * another shape must raise RemoteConfigError, and for parsed text the message has to begin with
 * the source name passed in.
 */
#include "engine/services/RemoteConfig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RemoteConfigTest, KeepsSourceOrderAndGivesEveryValueAsText) {
  RemoteConfig config =
      RemoteConfig::parse(R"({"zeta": "1", "Fake": "false", "EasierGA": 5, "ikB": true, "list": [1]})", "remote.json");

  std::vector<JsonMap::Entry> expected{
      {"zeta", "1"}, {"Fake", "false"}, {"EasierGA", "5"}, {"ikB", "true"}, {"list", "[1]"}};
  EXPECT_EQ(config.values().entries(), expected);
  // The whole content goes out as an object of text values, for the game's own reader.
  EXPECT_EQ(config.toJsonText(), R"({"zeta":"1","Fake":"false","EasierGA":"5","ikB":"true","list":"[1]"})");
  // Reading the output back must give the same pairs: 5 is already the text "5" by then, so a
  // second pass adds no quoting.
  EXPECT_EQ(JsonMap::parse(config.toJsonText()).entries(), expected);
}

TEST(RemoteConfigTest, LooksUpValuesWithTheCallersDefault) {
  RemoteConfig config = RemoteConfig::parse(R"({"Fake": "", "x": "y"})", "remote.json");
  EXPECT_EQ(config.value("Fake", "unknown"), "");  // present but empty is not missing
  EXPECT_EQ(config.value("missing", "unknown"), "unknown");
  EXPECT_EQ(config.find("missing"), nullptr);
  EXPECT_EQ(RemoteConfig().toJsonText(), "{}");
}

TEST(RemoteConfigTest, MalformedSourcesThrowNamingTheSource) {
  for (const char* text : {"{\"a\": ", "", "[\"a\", \"b\"]", "\"text\"", "{\"EasierGA\": 1e309}"}) {
    SCOPED_TRACE(text);
    try {
      RemoteConfig::parse(text, "remote.json");
      // Reached only when parse returns normally, so a source that is wrongly accepted fails here
      // instead of passing silently.
      ADD_FAILURE() << "no error";
    } catch (const RemoteConfigError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("remote.json: not a remote configuration", 0), 0u) << e.what();
    }
  }
}

TEST(RemoteConfigTest, AnOverflowingNumberIsMalformedWithItsPlace) {
  try {
    RemoteConfig::parse("{\"Fake\": \"false\",\n \"EasierGA\": -1e400}", "remote.json");
    ADD_FAILURE() << "no error";
  } catch (const RemoteConfigError& e) {
    EXPECT_STREQ(e.what(),
                 "remote.json: not a remote configuration (one JSON object of key to value): Malformed JSON: line 2, "
                 "column 19: number overflow parsing '-1e400'");
  }
}

TEST(RemoteConfigTest, AnUnreadableFileThrowsNamingIt) {
  EXPECT_THROW(RemoteConfig::load("/nonexistent/remote-config.json"), RemoteConfigError);
}

}  // namespace
}  // namespace engine
