#pragma once
// The eases of the tweening library: how a tween's progress 0..1 in time
// becomes progress in value. Content names them ("OutQuad"); the numbers are
// stable.
//
//   Unset             the library default (TweenSettings::defaultEase, out-quad)
//   Linear            t
//   In/Out/InOut Sine, Quad, Cubic, Quart, Quint, Expo, Circ   the standard curves
//   In/Out/InOut Back     overshoot by `overshootOrAmplitude` (default 1.70158)
//   In/Out/InOut Elastic  amplitude `overshootOrAmplitude`, `period` (0 = 0.3,
//                         or 0.45 for InOut)
//   In/Out/InOut Bounce
//   Flash             the value runs back and forth between start and end
//                     round(overshootOrAmplitude) times (at least once), ending
//                     at the end on an odd count and back at the start on an
//                     even one; InFlash / OutFlash / InOutFlash play the same
//                     flashes on an in-, out- and in-out-quad clock
//   Custom            an AnimationCurve given to the tween
#include <array>

#include "engine/core/FieldCodec.h"

namespace engine {

enum class Ease {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
  Custom,
};

template <>
struct EnumNames<Ease> {
  static constexpr std::array<std::pair<const char*, Ease>, 37> names{{
      {"Unset", Ease::Unset},           {"Linear", Ease::Linear},
      {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
      {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
      {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
      {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
      {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
      {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
      {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
      {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
      {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
      {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
      {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
      {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
      {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
      {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
      {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
      {"Flash", Ease::Flash},           {"InFlash", Ease::InFlash},
      {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash},
      {"Custom", Ease::Custom},
  }};
};

}  // namespace engine
