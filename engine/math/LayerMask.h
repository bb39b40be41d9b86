#pragma once
// A set of the 32 object layers as one bit each (bit n = layer n), as
// raycasts, cameras and triggers filter by layer.
#include <cstdint>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;  // the bits, as content files and editors write them

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(int bits) : value(bits) {}

  static constexpr LayerMask nothing() { return LayerMask(0); }
  static constexpr LayerMask everything() { return LayerMask(-1); }
  // Just one layer; a layer outside 0..31 gives the empty mask.
  static constexpr LayerMask only(int layer) { return fromBits(bitOf(layer)); }
  // Every layer but one (e.g. allExcept(2) for raycasts that skip layer 2).
  static constexpr LayerMask allExcept(int layer) { return fromBits(~bitOf(layer)); }

  constexpr bool contains(int layer) const { return (bits() & bitOf(layer)) != 0; }
  constexpr LayerMask with(int layer) const { return fromBits(bits() | bitOf(layer)); }
  constexpr LayerMask without(int layer) const { return fromBits(bits() & ~bitOf(layer)); }

  constexpr LayerMask operator|(LayerMask o) const { return fromBits(bits() | o.bits()); }
  constexpr LayerMask operator&(LayerMask o) const { return fromBits(bits() & o.bits()); }
  constexpr LayerMask operator~() const { return fromBits(~bits()); }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  // Bit work on unsigned values: layer 31 is the sign bit of `value`.
  constexpr std::uint32_t bits() const { return static_cast<std::uint32_t>(value); }
  static constexpr LayerMask fromBits(std::uint32_t bits) {
    return LayerMask(static_cast<int>(bits));
  }
  static constexpr std::uint32_t bitOf(int layer) {
    return layer >= 0 && layer < kLayerCount ? std::uint32_t{1} << layer : 0u;
  }
};

}  // namespace engine
