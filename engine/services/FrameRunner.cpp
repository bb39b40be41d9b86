/*
 * Steps the World frame by frame until the caller's condition fails or a signal handler has set a
 * flag. The flag belongs to the process, not to one runner: constructing a runner clears it. It is
 * read only between frames, so the frame in progress completes before the stop is logged and the
 * preferences are closed.
 */
#include "engine/services/FrameRunner.h"

#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"

namespace engine {
namespace {

// A handler can interrupt the program at any point, hence this type; 0 means no signal has come.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void requestStop(int signal) { stopSignal = signal; }

void install(int signal, struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  // The default comes back after the first signal: a second one ends the process.
  action.sa_flags = SA_RESETHAND;
  sigaction(signal, &action, &previous);
}

}  // namespace

FrameRunner::FrameRunner(World& world) : world_(world) {
  stopSignal = 0;
  install(SIGINT, previousInterrupt_);
  install(SIGTERM, previousTerminate_);
}

FrameRunner::~FrameRunner() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool FrameRunner::stopped() const { return stopSignal != 0; }

template <typename More>
void FrameRunner::run(More more) {
  while (!stopped() && more()) world_.step();
  if (!stopped()) return;
  Log::info(std::string(stopSignal == SIGINT ? "SIGINT" : "SIGTERM") + ": stopped after frame " +
            std::to_string(world_.clock().frameCount));
  Preferences::close();
}

void FrameRunner::runFrames(long frames) {
  // Counted from the current frame: at frame 100, runFrames(20) ends at 120, and zero or less runs
  // nothing.
  const long end = world_.clock().frameCount + frames;
  run([&] { return world_.clock().frameCount < end; });
}

void FrameRunner::runSeconds(float seconds) {
  // The same tolerance as World::stepSeconds, so both run the same frames.
  const double end = world_.clock().realTime + seconds - 1e-9;
  run([&] { return world_.clock().realTime < end; });
}

}  // namespace engine
