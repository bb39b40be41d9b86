#pragma once
// The clocks of the running World. Scaled time stops at time scale 0; real
// time always runs. Inside the fixed step, deltaTime is the fixed step length.
namespace engine {

struct Clock {
  double time = 0.0;          // scaled seconds since start
  double realTime = 0.0;      // unscaled seconds since start
  double fixedTime = 0.0;     // scaled time of the last fixed step
  float deltaTime = 0.0f;     // scaled length of this frame
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  // Frames longer than this are cut so one hitch can't flood the fixed steps.
  float maximumDeltaTime = 1.0f / 3.0f;
  // The length of one headless frame.
  float frameTime = 1.0f / 60.0f;
  int targetFrameRate = -1;
  long frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float fixedTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static long frameCount();
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  static bool inFixedStep();
};

}  // namespace engine
