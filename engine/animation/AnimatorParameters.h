#pragma once
// The run-time values of an animator's parameters, in the controller's
// order. Looked up by name hash; triggers stay set until a transition
// consumes them or they are reset.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ControllerRecords.h"

namespace engine {

class AnimatorParameters {
 public:
  void bind(const std::vector<AnimatorParameter>& definitions);
  // Every value back to its default, every trigger cleared.
  void reset();

  int count() const { return static_cast<int>(values_.size()); }
  // Index of the parameter with this name hash, -1 when none.
  int find(int hash) const;
  const std::string& name(int index) const { return values_[index].definition.name; }
  AnimatorParameterType type(int index) const { return values_[index].definition.type; }

  float getFloat(int index) const { return values_[index].number; }
  int getInt(int index) const { return values_[index].integer; }
  // Bools and triggers (a set trigger reads true).
  bool getBool(int index) const { return values_[index].flag; }
  void setFloat(int index, float value) { values_[index].number = value; }
  void setInt(int index, int value) { values_[index].integer = value; }
  void setBool(int index, bool value) { values_[index].flag = value; }

  // Whether `mode` against `threshold` holds for the parameter's value.
  bool holds(int index, ConditionMode mode, float threshold) const;
  // Whether the mode can test this parameter's type at all.
  static bool modeFits(AnimatorParameterType type, ConditionMode mode);

 private:
  struct Value {
    AnimatorParameter definition;
    int hash = 0;
    float number = 0.0f;
    int integer = 0;
    bool flag = false;
  };
  std::vector<Value> values_;
};

}  // namespace engine
