#pragma once
// Counts frames per second, shows the count on an optional debug text and
// switches the scene's post-processing off on a device that cannot keep more
// than 40 frames a second (and on again once it can), with a hysteresis of
// four periods.
//
// Periods are seconds of real time on a fixed grid from the start: slow
// motion and a paused game must not change what the device manages. Per
// frame the work is one increment and one comparison; the text and the scene
// search run at most once a period.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace vandoly {

class FPSMonitor : public engine::Behaviour {
 public:
  inline static engine::Ref<FPSMonitor> Instance;

  static constexpr float fpsMeasurePeriod = 1.0f;  // seconds
  static constexpr std::string_view display = "{0}/{1} FPS";
  static constexpr int slowFrameCount = 40;  // a period of this many frames or fewer is too slow
  static constexpr int switchEveryPeriods = 4;

  // Set by other components at any time; none shows nothing.
  engine::Ref<engine::Text> text;

  // Run-time state.
  int m_FpsAccumulator = 0;
  float m_FpsNextPeriod = 0.0f;  // end of the current period, real seconds
  int m_CurrentFps = 0;
  bool postProcessingEnabled = true;
  int changeCounter = 0;

  // One hysteresis step; called once per completed period.
  void setPostProcessingEnabled(bool enabled);

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

 private:
  void completePeriod();
};

}  // namespace vandoly
