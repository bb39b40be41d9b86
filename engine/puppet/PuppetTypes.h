#pragma once
// The enumerations of the ragdoll puppet. Their numbers are stored by content
// and compared by the game: never reorder them.
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace engine {

// How the ragdoll is simulated.
enum class PuppetMode {
  Active = 0,     // dynamic bodies: pinned to the animation, driven by muscles
  Kinematic = 1,  // the bodies follow the animation exactly and push what they meet
  Disabled = 2,   // the bodies are put on the animation each step and collide with nothing
};

// What the character is.
enum class PuppetState {
  Alive = 0,   // pins and muscles as weighted
  Dead = 1,    // no pinning, muscles at PuppetSettings' dead strength
  Frozen = 2,  // the bodies hold where they are; the bones keep showing them
};

// What a muscle is part of.
enum class MuscleGroup { Hips = 0, Spine = 1, Head = 2, Arm = 3, Hand = 4, Leg = 5, Foot = 6, Tail = 7, Prop = 8 };

// What the puppet behaviour is doing.
enum class PuppetBehaviourState {
  Puppet = 0,    // balanced: the puppet follows the animation
  Unpinned = 1,  // lost balance: limp until it comes to rest
  GetUp = 2,     // pinning back to the animation
};

template <>
struct EnumNames<PuppetMode> {
  static constexpr std::array<std::pair<const char*, PuppetMode>, 3> names{{
      {"Active", PuppetMode::Active}, {"Kinematic", PuppetMode::Kinematic}, {"Disabled", PuppetMode::Disabled}}};
};

template <>
struct EnumNames<PuppetState> {
  static constexpr std::array<std::pair<const char*, PuppetState>, 3> names{{
      {"Alive", PuppetState::Alive}, {"Dead", PuppetState::Dead}, {"Frozen", PuppetState::Frozen}}};
};

template <>
struct EnumNames<MuscleGroup> {
  static constexpr std::array<std::pair<const char*, MuscleGroup>, 9> names{{{"Hips", MuscleGroup::Hips},
                                                                            {"Spine", MuscleGroup::Spine},
                                                                            {"Head", MuscleGroup::Head},
                                                                            {"Arm", MuscleGroup::Arm},
                                                                            {"Hand", MuscleGroup::Hand},
                                                                            {"Leg", MuscleGroup::Leg},
                                                                            {"Foot", MuscleGroup::Foot},
                                                                            {"Tail", MuscleGroup::Tail},
                                                                            {"Prop", MuscleGroup::Prop}}};
};

template <>
struct EnumNames<PuppetBehaviourState> {
  static constexpr std::array<std::pair<const char*, PuppetBehaviourState>, 3> names{{
      {"Puppet", PuppetBehaviourState::Puppet},
      {"Unpinned", PuppetBehaviourState::Unpinned},
      {"GetUp", PuppetBehaviourState::GetUp}}};
};

}  // namespace engine
