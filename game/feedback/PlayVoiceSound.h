/*
 * Declares a delayed sound whose effect is picked from a fixed set of voices, along with the table
 * that gives each voice its text name.
 */
#pragma once
// A character's voice: the sound manager's effect named after `voice`,
// silent while the manager's voices are muted.
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "game/feedback/DelayedSound.h"

namespace vandoly {

class PlayVoiceSound : public DelayedSound {
 public:
  // The value names are the sound names.
  enum class VoiceSound {
    // A new value needs an entry in the EnumNames table below as well, since makeSound() turns the
    // value into the name it plays.
    Happy1, Happy2, Happy3, Surprised, Gasp, CartoonFall, Impressed, Understood, Yawn, OutOfBreath, Kiss,
    Laugh, Angry, Sad, AngryBabbling, KarateShout, PleasedGasp, Huh, Aww, Mocking, Crying, Akuku
  };

  VoiceSound voice = VoiceSound::Happy1;

 protected:
  void makeSound() override;
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::PlayVoiceSound::VoiceSound> {
  using E = vandoly::PlayVoiceSound::VoiceSound;
  // The size must match the number of entries. Too many entries fail to compile, but too few
  // compile and leave trailing pairs with a null name and the value Happy1.
  static constexpr std::array<std::pair<const char*, E>, 22> names{{
      {"Happy1", E::Happy1},           {"Happy2", E::Happy2},
      {"Happy3", E::Happy3},           {"Surprised", E::Surprised},
      {"Gasp", E::Gasp},               {"CartoonFall", E::CartoonFall},
      {"Impressed", E::Impressed},     {"Understood", E::Understood},
      {"Yawn", E::Yawn},               {"OutOfBreath", E::OutOfBreath},
      {"Kiss", E::Kiss},               {"Laugh", E::Laugh},
      {"Angry", E::Angry},             {"Sad", E::Sad},
      {"AngryBabbling", E::AngryBabbling}, {"KarateShout", E::KarateShout},
      {"PleasedGasp", E::PleasedGasp}, {"Huh", E::Huh},
      {"Aww", E::Aww},                 {"Mocking", E::Mocking},
      {"Crying", E::Crying},           {"Akuku", E::Akuku},
  }};
};
}  // namespace engine
