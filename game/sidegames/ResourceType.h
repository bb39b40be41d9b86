#pragma once
// The kinds of item the side game carries and grows; stored as int.
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace vandoly::IdleArcade {

enum class ResourceType { Money = 0, Pumpkin = 1, Carrot = 2 };

}  // namespace vandoly::IdleArcade

namespace engine {
template <>
struct EnumNames<vandoly::IdleArcade::ResourceType> {
  using T = vandoly::IdleArcade::ResourceType;
  static constexpr std::array<std::pair<const char*, T>, 3> names{
      {{"Money", T::Money}, {"Pumpkin", T::Pumpkin}, {"Carrot", T::Carrot}}};
};
}  // namespace engine
