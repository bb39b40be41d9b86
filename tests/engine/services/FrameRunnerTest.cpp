/*
 * Forks a child that runs a real frame loop and signals itself from inside a frame, once with
 * SIGTERM and once with SIGINT. The child reports the runner's state and the frame count through
 * its exit code, and the parent then opens the same folder to see what was stored.
 */
#include "engine/services/FrameRunner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"
#include "tests/engine/services/ServiceTestFolder.h"

namespace engine {
namespace {

// Stores the frame number every frame without saving, and has its own
// process sent `signal` in frame `signalFrame`.
class FrameRecorder : public Behaviour {
 public:
  int signal = SIGTERM;
  long signalFrame = 5;
  void onUpdate() override {
    Preferences::setInt("frame", static_cast<int>(Time::frameCount()));
    if (Time::frameCount() == signalFrame) kill(getpid(), signal);
  }
};

const TypeRegistration<FrameRecorder, Behaviour> recorderType("FrameRunnerTest.FrameRecorder");

TEST(FrameRunnerTest, ARunSentAStopSignalEndsAfterItsFrameAndKeepsWhatThatFrameStored) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    testing::ServiceTestFolder temp;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log::setConsoleOutput(false);
      Preferences::open(temp.path());
      World world;
      world.createScene("Run");
      SceneObject::create("recorder")->addComponent<FrameRecorder>()->signal = signal;
      FrameRunner runner(world);
      // A runner that missed the signal would go on past frame 5, so the frame count check would
      // fail and the child would exit with 1.
      runner.runFrames(1000);
      // _exit: nothing after the runner may commit the store.
      _exit(runner.stopped() && world.clock().frameCount == 5 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    PreferenceStore after(temp.path());
    // The component never saves, so 5 can only be here if the run committed the store; -1 would
    // mean that no frame number was kept.
    EXPECT_EQ(after.getInt("frame", -1), 5);
  }
}

}  // namespace
}  // namespace engine
