/*
 * Checks the script lines that change the application's state instead of sending touches or keys.
 * A parsed script is handed to the input system, frames are stepped, and the effect is read back
 * from Application's static calls and from a behaviour that notes each pause notice. The parse
 * test needs no world and looks only at error text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Application.h"
#include "engine/services/ApplicationPauseHandler.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

struct PauseRecorder : Behaviour, ApplicationPauseHandler {
  std::vector<bool> told;
  void onApplicationPause(bool paused) override { told.push_back(paused); }
};

class AppScriptLinesTest : public testing::WorldTest {
 protected:
  // The pause and network state is reached through static calls, not through the test's world, so
  // it is reset on both sides of each test.
  AppScriptLinesTest() { Application::reset(); }
  ~AppScriptLinesTest() override { Application::reset(); }
};

TEST_F(AppScriptLinesTest, AppLinesPauseAndResumeOnTheirFrames) {
  auto& recorder = *makeObject("Recorder").addComponent<PauseRecorder>();
  world.system<InputSystem>().play(InputScript::parse("1 app pause\n3 app resume\n"));
  stepFrames(1);
  // The one frame stepped so far is script frame 0, and the pause waits for frame 1.
  EXPECT_TRUE(recorder.told.empty());
  stepFrames(1);
  EXPECT_TRUE(Application::isPaused());
  EXPECT_EQ(recorder.told, std::vector<bool>{true});
  // Runs script frames 2 and 3; the resume is on 3.
  stepFrames(2);
  EXPECT_FALSE(Application::isPaused());
  // The outer parentheses keep the comma in the braced list from splitting the macro's arguments.
  EXPECT_EQ(recorder.told, (std::vector<bool>{true, false}));
}

TEST_F(AppScriptLinesTest, NetworkLinesSetTheReachability) {
  world.system<InputSystem>().play(InputScript::parse("0 network off\n2 network on\n"));
  stepFrames(1);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  stepFrames(2);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(AppScriptLinesParse, MalformedAppAndNetworkLinesNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"0 app sleep", "s.txt:1: unknown app action \"sleep\" (pause or resume)"},
      {"0 network down", "s.txt:1: unknown network action \"down\" (off or on)"},
      {"0 app pause now", "s.txt:1: expected \"<frame> app pause|resume\""},
      {"0 network", "s.txt:1: expected an action after \"network\""},
  };
  for (const Case& c : cases) {
    try {
      InputScript::parse(c.text, "s.txt");
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const InputScriptError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace engine
