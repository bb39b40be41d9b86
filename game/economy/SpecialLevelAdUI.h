#pragma once
// The level-pack advert screen; whoever opens it says which advert it shows.
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class SpecialLevelAdUI : public UIManager {
 public:
  enum class SpecialLevelAd {
    PoleDancing = 0,
    LovePoses = 1,
    SquidChallenge = 2,
    CrateChallenge = 3,
    CoupleDancing = 4,
    LoveStory = 5,
  };

  SpecialLevelAd specialLevelAd = SpecialLevelAd::PoleDancing;
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::SpecialLevelAdUI::SpecialLevelAd> {
  using E = vandoly::SpecialLevelAdUI::SpecialLevelAd;
  static constexpr std::array<std::pair<const char*, E>, 6> names{{{"PoleDancing", E::PoleDancing},
                                                                   {"LovePoses", E::LovePoses},
                                                                   {"SquidChallenge", E::SquidChallenge},
                                                                   {"CrateChallenge", E::CrateChallenge},
                                                                   {"CoupleDancing", E::CoupleDancing},
                                                                   {"LoveStory", E::LoveStory}}};
};
}  // namespace engine
