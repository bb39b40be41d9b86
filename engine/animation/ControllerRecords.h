#pragma once
// The parts of an animator controller (AnimatorController.h): parameters,
// states, transitions and their conditions. Plain records, read from content.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
  static constexpr std::array<std::pair<const char*, AnimatorParameterType>, 4> names{{
      {"Float", AnimatorParameterType::Float},
      {"Int", AnimatorParameterType::Int},
      {"Bool", AnimatorParameterType::Bool},
      {"Trigger", AnimatorParameterType::Trigger},
  }};
};

// A parameter and the value it starts with (and returns to when the
// controller is set again or the animator is reactivated).
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  static void describe(RecordBuilder<AnimatorParameter>& r) {
    r.field("name", &AnimatorParameter::name)
        .field("type", &AnimatorParameter::type)
        .field("defaultFloat", &AnimatorParameter::defaultFloat)
        .field("defaultInt", &AnimatorParameter::defaultInt)
        .field("defaultBool", &AnimatorParameter::defaultBool);
  }
};

// If / IfNot test a bool or a trigger (a set trigger is true); the rest
// compare a float or int parameter with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<ConditionMode> {
  static constexpr std::array<std::pair<const char*, ConditionMode>, 6> names{{
      {"If", ConditionMode::If},
      {"IfNot", ConditionMode::IfNot},
      {"Greater", ConditionMode::Greater},
      {"Less", ConditionMode::Less},
      {"Equals", ConditionMode::Equals},
      {"NotEqual", ConditionMode::NotEqual},
  }};
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
  static void describe(RecordBuilder<AnimatorCondition>& r) {
    r.field("parameter", &AnimatorCondition::parameter)
        .field("mode", &AnimatorCondition::mode)
        .field("threshold", &AnimatorCondition::threshold);
  }
};

// Whether a state wraps around at the end of its clip: as the clip says, or
// always, or never (it then holds its last pose).
enum class StateLoop { Clip, Loop, Once };

template <>
struct EnumNames<StateLoop> {
  static constexpr std::array<std::pair<const char*, StateLoop>, 3> names{{
      {"Clip", StateLoop::Clip},
      {"Loop", StateLoop::Loop},
      {"Once", StateLoop::Once},
  }};
};

struct AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;  // "asset:..." in content; none plays nothing
  float speed = 1.0f;       // multiplies the animator's speed
  StateLoop loop = StateLoop::Clip;
  static void describe(RecordBuilder<AnimatorState>& r) {
    r.field("name", &AnimatorState::name)
        .field("clip", &AnimatorState::clip)
        .field("speed", &AnimatorState::speed)
        .field("loop", &AnimatorState::loop);
  }
};

// A way from one state (or from any state, when `from` is "") to another.
// It is taken when every condition holds and, with `hasExitTime`, once the
// source state has played to `exitTime` (normalised; below 1 on a looping
// state it is met again every loop; time must be moving forward, so a state
// frozen past its exit time stays). A transition taken consumes the
// triggers its conditions name. While a transition runs no other is taken.
struct AnimatorTransition {
  std::string from;  // "" = any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float duration = 0.25f;      // seconds, or a fraction of the source clip when !fixedDuration
  bool fixedDuration = true;
  float offset = 0.0f;         // normalised start time in the destination
  bool hasExitTime = false;
  float exitTime = 1.0f;
  bool canTransitionToSelf = true;  // for "any state" transitions only
  static void describe(RecordBuilder<AnimatorTransition>& r) {
    r.field("from", &AnimatorTransition::from)
        .field("to", &AnimatorTransition::to)
        .field("conditions", &AnimatorTransition::conditions)
        .field("duration", &AnimatorTransition::duration)
        .field("fixedDuration", &AnimatorTransition::fixedDuration)
        .field("offset", &AnimatorTransition::offset)
        .field("hasExitTime", &AnimatorTransition::hasExitTime)
        .field("exitTime", &AnimatorTransition::exitTime)
        .field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
  }
};

}  // namespace engine
