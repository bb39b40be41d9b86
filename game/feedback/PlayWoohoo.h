#pragma once
// A "Woohoo" cheer when it starts, in one of six voices, silent while the
// sound manager's voices are muted. A negative delay means the usual beat
// of 0.4 s (and is replaced by it).
#include <array>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class PlayWoohoo : public engine::Behaviour {
 public:
  // The sound is "Woohoo" + the value name.
  enum class WoohooSound { Male1, Male2, Male3, Female1, Female2, Female3 };
  static constexpr float kDefaultDelay = 0.4f;

  WoohooSound voice = WoohooSound::Male1;
  float delay = -1.0f;

  void onStart() override { playSound(); }
  void playSound();

 private:
  engine::Routine doPlayAfterDelay();
  void cheer();
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::PlayWoohoo::WoohooSound> {
  using E = vandoly::PlayWoohoo::WoohooSound;
  static constexpr std::array<std::pair<const char*, E>, 6> names{{{"Male1", E::Male1},
                                                                   {"Male2", E::Male2},
                                                                   {"Male3", E::Male3},
                                                                   {"Female1", E::Female1},
                                                                   {"Female2", E::Female2},
                                                                   {"Female3", E::Female3}}};
};
}  // namespace engine
