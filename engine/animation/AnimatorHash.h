#pragma once
// States, parameters and triggers are addressed by a 32-bit hash of their
// name. A state answers to two hashes: its plain name ("Dance") and its path
// on the only layer ("Base Layer.Dance").
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kBaseLayerPrefix = "Base Layer.";

// FNV-1a of the text, as a signed int; stable across runs and platforms.
constexpr int animatorHash(std::string_view text) {
  unsigned int h = 2166136261u;
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

inline int baseLayerHash(std::string_view stateName) {
  return animatorHash(std::string(kBaseLayerPrefix) + std::string(stateName));
}

}  // namespace engine
