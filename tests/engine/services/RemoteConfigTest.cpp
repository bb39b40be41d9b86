#include "engine/services/RemoteConfig.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

class RemoteConfigTest : public ::testing::Test {
 protected:
  RemoteConfigTest() { Log::setConsoleOutput(false); }
  ~RemoteConfigTest() override { Log::setConsoleOutput(true); }
  LogCapture log;
};

TEST_F(RemoteConfigTest, KeepsSourceOrderAndTurnsScalarsIntoText) {
  RemoteConfig config = RemoteConfig::parse(
      R"({"zeta": "1", "Fake": "false", "EasierGA": 5, "ikB": true, "ratio": 0.5, "list": [1], "none": null})",
      "remote.json");

  std::vector<std::pair<std::string, std::string>> expected{
      {"zeta", "1"}, {"Fake", "false"}, {"EasierGA", "5"}, {"ikB", "true"}, {"ratio", "0.5"}};
  EXPECT_EQ(config.pairs(), expected);
  EXPECT_EQ(config.toJsonText(), R"({"zeta":"1","Fake":"false","EasierGA":"5","ikB":"true","ratio":"0.5"})");
  EXPECT_TRUE(log.contains("remote.json: remote configuration key \"list\" holds a value of type array"));
  EXPECT_TRUE(log.contains("remote.json: remote configuration key \"none\" holds a value of type null"));
}

TEST_F(RemoteConfigTest, LooksUpValuesWithTheCallersDefault) {
  RemoteConfig config = RemoteConfig::parse(R"({"Fake": "", "x": "y"})", "remote.json");
  EXPECT_EQ(config.value("Fake", "unknown"), "");  // present but empty is not missing
  EXPECT_EQ(config.value("missing", "unknown"), "unknown");
  EXPECT_EQ(config.find("missing"), nullptr);
  EXPECT_EQ(RemoteConfig().toJsonText(), "{}");
}

TEST_F(RemoteConfigTest, MalformedSourcesThrowNamingTheSource) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  for (const Case& c : {Case{"{\"a\": ", "remote.json: not valid JSON"},
                        Case{"", "remote.json: not valid JSON"},
                        Case{"[\"a\", \"b\"]", "remote.json: the remote configuration must be one JSON object"},
                        Case{"\"text\"", "remote.json: the remote configuration must be one JSON object"}}) {
    SCOPED_TRACE(c.text);
    try {
      RemoteConfig::parse(c.text, "remote.json");
      ADD_FAILURE() << "no error";
    } catch (const RemoteConfigError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
}

TEST_F(RemoteConfigTest, AnUnreadableFileThrowsNamingIt) {
  EXPECT_THROW(RemoteConfig::load("/nonexistent/remote-config.json"), RemoteConfigError);
}

}  // namespace
}  // namespace engine
