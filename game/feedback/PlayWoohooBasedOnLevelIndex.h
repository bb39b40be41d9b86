#pragma once
// Adds a cheer on activation whose voice grows with the level: the first
// variant at list position 0, the second at 1, the third beyond.
#include <array>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "game/feedback/PlayWoohoo.h"

namespace vandoly {

class PlayWoohooBasedOnLevelIndex : public engine::Behaviour {
 public:
  enum class Gender { Male, Female };

  Gender gender = Gender::Male;
  float delay = -1.0f;  // handed to the cheer

  void onActivate() override;

  // The voice for the game manager's level index.
  static PlayWoohoo::WoohooSound voiceFor(Gender gender, int levelIndex);
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::PlayWoohooBasedOnLevelIndex::Gender> {
  using E = vandoly::PlayWoohooBasedOnLevelIndex::Gender;
  static constexpr std::array<std::pair<const char*, E>, 2> names{{{"Male", E::Male}, {"Female", E::Female}}};
};
}  // namespace engine
