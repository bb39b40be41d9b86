#pragma once
// Runs a World's frames for the app, and lets the outside end the run
// cleanly: SIGINT or SIGTERM (Ctrl-C, a closed window) stops the run at the
// end of the frame in progress, and the preference store is then committed
// and closed, so whatever the last frame wrote is kept.
//
//   engine::FrameRunner runner(world);   // handles the two signals while alive
//   runner.runFrames(120);               // or runner.runSeconds(2.0f)
//   if (runner.stopped()) ...            // a signal ended it early
//
// A second signal while the last frame is still running ends the process at
// once (the default action), so a stuck frame can always be left. The
// handlers that were there before come back when the runner goes.
#include <csignal>

#include "engine/runtime/World.h"

namespace engine {

class FrameRunner {
 public:
  explicit FrameRunner(World& world);
  ~FrameRunner();
  FrameRunner(const FrameRunner&) = delete;
  FrameRunner& operator=(const FrameRunner&) = delete;

  // `frames` frames, or fewer when a signal came.
  void runFrames(long frames);
  // Frames until `seconds` of real time passed, or a signal came.
  void runSeconds(float seconds);

  // A stop signal arrived.
  bool stopped() const;

 private:
  template <typename More>
  void run(More more);

  World& world_;
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
};

}  // namespace engine
