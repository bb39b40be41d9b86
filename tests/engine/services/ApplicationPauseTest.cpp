/*
 * Checks that pausing and resuming the application reaches active, enabled behaviours once per
 * real change. Components that record what they are told sit on live, disabled and inactive
 * objects, and their records are compared afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/services/Application.h"
#include "engine/services/ApplicationPauseHandler.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

struct PauseRecorder : Behaviour, ApplicationPauseHandler {
  std::vector<bool> told;
  bool throws = false;
  void onApplicationPause(bool paused) override {
    // Recorded before throwing, so the test can see that the call arrived.
    told.push_back(paused);
    if (throws) throw std::runtime_error("broken pause");
  }
};

class ApplicationPauseTest : public testing::WorldTest {
 protected:
  // The pause state is static and outlives a test, so it is cleared on both sides.
  ApplicationPauseTest() { Application::reset(); }
  ~ApplicationPauseTest() override { Application::reset(); }
};

TEST_F(ApplicationPauseTest, PauseAndResumeTellTheLiveBehavioursOncePerChange) {
  SceneObject& root = makeObject("Root");
  auto& first = *root.addComponent<PauseRecorder>();
  first.throws = true;  // costs its own call only
  // Being told although the component on its parent throws shows that the exception does not stop
  // the round.
  auto& child = *makeObject("Child", &root).addComponent<PauseRecorder>();
  auto& disabled = *root.addComponent<PauseRecorder>();
  disabled.setEnabled(false);
  auto& inactive = dormant<PauseRecorder>("Hidden");

  Application::pause();
  // A repeated call changes nothing and must not be passed on, hence two entries, not four.
  Application::pause();
  EXPECT_TRUE(Application::isPaused());
  Application::resume();
  Application::resume();
  EXPECT_FALSE(Application::isPaused());
  EXPECT_EQ(first.told, (std::vector<bool>{true, false}));
  EXPECT_EQ(child.told, (std::vector<bool>{true, false}));
  EXPECT_TRUE(disabled.told.empty());
  EXPECT_TRUE(inactive.told.empty());
  EXPECT_TRUE(log.contains("broken pause"));
}

}  // namespace
}  // namespace engine
