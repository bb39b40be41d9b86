/*
 * Lets content pick a comparison by name and code apply it to two numbers. The enumeration holds
 * the choices, evaluate carries them out, and the EnumNames specialisation gives each its text
 * form. A new sign has to be added in all three places.
 */
#pragma once
// Comparison of two numbers by a sign chosen in content.
#include <array>
#include <type_traits>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "engine/math/Mathf.h"

namespace vandoly {

enum class ArithmeticComparisonSign {
  Equal = 0,
  GreaterThan = 1,
  GreaterThanOrEqual = 2,
  LessThan = 3,
  LessThanOrEqual = 4
};

namespace Extensions {

// Floats compare Equal by the float near-equality, integers exactly. A value
// outside the enumeration gives false.
template <typename N>
bool evaluate(ArithmeticComparisonSign grade, N left, N right) {
  // Only Equal has a tolerance; the ordered signs compare floats exactly. A left value a hair
  // below right can therefore be Equal and yet not GreaterThanOrEqual.
  switch (grade) {
    case ArithmeticComparisonSign::Equal:
      if constexpr (std::is_floating_point_v<N>)
        return engine::math::approximately(static_cast<float>(left), static_cast<float>(right));
      else
        return left == right;
    case ArithmeticComparisonSign::GreaterThan: return left > right;
    case ArithmeticComparisonSign::GreaterThanOrEqual: return left >= right;
    case ArithmeticComparisonSign::LessThan: return left < right;
    case ArithmeticComparisonSign::LessThanOrEqual: return left <= right;
  }
  // Reached when the value matches no case, such as 7 cast to the enumeration.
  return false;
}

}  // namespace Extensions
}  // namespace vandoly

template <>
struct engine::EnumNames<vandoly::ArithmeticComparisonSign> {
  using E = vandoly::ArithmeticComparisonSign;
  // The array size is written out, so it has to grow with the list.
  static constexpr std::array<std::pair<const char*, E>, 5> names{{{"Equal", E::Equal},
                                                                  {"GreaterThan", E::GreaterThan},
                                                                  {"GreaterThanOrEqual", E::GreaterThanOrEqual},
                                                                  {"LessThan", E::LessThan},
                                                                  {"LessThanOrEqual", E::LessThanOrEqual}}};
};
