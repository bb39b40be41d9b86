/*
 * Keeps one value slot per parameter definition and tests those values against transition
 * conditions. Binding copies the definitions and stores each name's hash, then reset fills in the
 * defaults. Apart from the hash lookup, access is by index, and indices are not range-checked, so
 * they must come from a successful find on the same binding.
 */
#include "engine/animation/AnimatorParameters.h"

#include "engine/animation/AnimatorHash.h"

namespace engine {

void AnimatorParameters::bind(const std::vector<AnimatorParameter>& definitions) {
  values_.clear();
  values_.reserve(definitions.size());
  for (const AnimatorParameter& d : definitions) values_.push_back(Value{d, animatorHash(d.name)});
  reset();
}

void AnimatorParameters::reset() {
  for (Value& v : values_) {
    v.number = v.definition.defaultFloat;
    v.integer = v.definition.defaultInt;
    // A trigger starts cleared even if its definition sets defaultBool.
    v.flag = v.definition.type == AnimatorParameterType::Bool && v.definition.defaultBool;
  }
}

int AnimatorParameters::find(int hash) const {
  for (size_t i = 0; i < values_.size(); ++i)
    if (values_[i].hash == hash) return static_cast<int>(i);
  return -1;
}

bool AnimatorParameters::modeFits(AnimatorParameterType type, ConditionMode mode) {
  const bool flagMode = mode == ConditionMode::If || mode == ConditionMode::IfNot;
  const bool flagType = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  // If and IfNot fit only bools and triggers; the comparing modes fit only the numeric types.
  return flagMode == flagType;
}

bool AnimatorParameters::holds(int index, ConditionMode mode, float threshold) const {
  const Value& v = values_[index];
  switch (v.definition.type) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      // Any mode but If reads as IfNot here, so callers screen modes with modeFits first.
      return mode == ConditionMode::If ? v.flag : !v.flag;
    case AnimatorParameterType::Int: {
      // Equality tests use the threshold cut to a whole number, while Greater and Less use it
      // uncut: with 2.7, Equals matches 2 and Greater starts at 3.
      const int t = static_cast<int>(threshold);
      switch (mode) {
        case ConditionMode::Greater: return static_cast<float>(v.integer) > threshold;
        case ConditionMode::Less: return static_cast<float>(v.integer) < threshold;
        case ConditionMode::Equals: return v.integer == t;
        case ConditionMode::NotEqual: return v.integer != t;
        default: return false;
      }
    }
    case AnimatorParameterType::Float:
      switch (mode) {
        case ConditionMode::Greater: return v.number > threshold;
        case ConditionMode::Less: return v.number < threshold;
        case ConditionMode::Equals: return v.number == threshold;
        case ConditionMode::NotEqual: return v.number != threshold;
        default: return false;
      }
  }
  return false;
}

}  // namespace engine
