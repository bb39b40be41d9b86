/*
 * Stores which two dinosaurs fight and supplies the text name of every pair. The component holds
 * just the choice, and the EnumNames specialisation below it ties names to values, so both lists
 * have to change together.
 */
#pragma once
// The dinosaur pack's fight level component on its level root; the pack's
// level definition writes the pair that fights.
#include <array>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"

namespace vandoly {

class DinoFightLevel : public engine::Behaviour {
 public:
  // Values are written out, so reordering the entries leaves the numbers unchanged.
  enum class FightDinoAnimalPair {
    TRexVsBrachiosaurus = 0,
    PteranodonVsTriceratops = 1,
    IguanodonVsVelociraptor = 2,
    TRexVsVelociraptor = 3,
    TRexVsStegosaurus = 4,
    BrachiosaurusVsTriceratops = 5,
    StegosaurusVsPteranodon = 6,
    TRexVsPteranodon = 7,
  };

  FightDinoAnimalPair animals = FightDinoAnimalPair::TRexVsBrachiosaurus;
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::DinoFightLevel::FightDinoAnimalPair> {
  using E = vandoly::DinoFightLevel::FightDinoAnimalPair;
  // The size must match the list: an extra entry fails to compile, while a missing one leaves a
  // null name paired with value 0, TRexVsBrachiosaurus.
  static constexpr std::array<std::pair<const char*, E>, 8> names{
      {{"TRexVsBrachiosaurus", E::TRexVsBrachiosaurus},
       {"PteranodonVsTriceratops", E::PteranodonVsTriceratops},
       {"IguanodonVsVelociraptor", E::IguanodonVsVelociraptor},
       {"TRexVsVelociraptor", E::TRexVsVelociraptor},
       {"TRexVsStegosaurus", E::TRexVsStegosaurus},
       {"BrachiosaurusVsTriceratops", E::BrachiosaurusVsTriceratops},
       {"StegosaurusVsPteranodon", E::StegosaurusVsPteranodon},
       {"TRexVsPteranodon", E::TRexVsPteranodon}}};
};
}  // namespace engine
