#pragma once
// The tweening library's settings for one World, and the small enumerations
// every tween uses. Start-up code sets the first three (Tweens::init).
#include <array>

#include "engine/core/FieldCodec.h"
#include "engine/tween/Ease.h"

namespace engine {

// How a tween with several loops repeats.
enum class LoopType {
  Restart,      // from the start again
  Yoyo,         // back and forth
  Incremental,  // each loop continues from where the last ended
};

// When the library advances a tween. The numbers are the ones content and
// settings use.
enum class UpdateType {
  Normal = 0,  // once a frame in FramePhase::Tweens, after onUpdate
  Late = 1,    // once a frame after onLateUpdate (in FramePhase::LateTweens)
  Fixed = 2,   // every physics step, by the fixed step length
  Manual = 3,  // only by Tweens::manualUpdate
};

// What the library logs.
enum class TweenLogLevel { Verbose, Default, ErrorsOnly, None };

template <>
struct EnumNames<LoopType> {
  static constexpr std::array<std::pair<const char*, LoopType>, 3> names{
      {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}}};
};
template <>
struct EnumNames<UpdateType> {
  static constexpr std::array<std::pair<const char*, UpdateType>, 4> names{{{"Normal", UpdateType::Normal},
                                                                            {"Late", UpdateType::Late},
                                                                            {"Fixed", UpdateType::Fixed},
                                                                            {"Manual", UpdateType::Manual}}};
};
template <>
struct EnumNames<TweenLogLevel> {
  static constexpr std::array<std::pair<const char*, TweenLogLevel>, 4> names{
      {{"Verbose", TweenLogLevel::Verbose},
       {"Default", TweenLogLevel::Default},
       {"ErrorsOnly", TweenLogLevel::ErrorsOnly},
       {"None", TweenLogLevel::None}}};
};

struct TweenSettings {
  // Kept for start-up code that sets it; tweens are never reused. A killed
  // tween is freed, so a handle still held to it reads as inactive and can
  // never reach another tween, whatever this says.
  bool recycleTweens = false;
  // On: a tween whose target is gone, or whose setter or callback throws,
  // is killed with a logged error instead of stopping the frame.
  bool safeMode = true;
  TweenLogLevel logLevel = TweenLogLevel::Default;

  // What Ease::Unset stands for, and the ease new tweens start with
  // (sequences start linear).
  Ease defaultEase = Ease::OutQuad;
  float defaultOvershoot = 1.70158f;
  float defaultPeriod = 0.0f;
  LoopType defaultLoopType = LoopType::Restart;
  UpdateType defaultUpdateType = UpdateType::Normal;
  bool defaultTimeScaleIndependent = false;
  bool defaultAutoKill = true;
  // Multiplies the time of every tween.
  float timeScale = 1.0f;
};

}  // namespace engine
