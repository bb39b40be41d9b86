#pragma once
// One of the three axes; the IK solver and the game's vector helpers use it.
namespace engine {

enum class Axis { X = 0, Y = 1, Z = 2 };

}  // namespace engine
