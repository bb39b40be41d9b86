/*
 * Declares the state an advert screen shares with its definition, and the names of the advert
 * kinds. specialLevelAd has to be set before onStart(), which uses it to pick a definition; that
 * definition fills in the texts, scene and buttons held here, and the claim handler later consults
 * it again.
 */
#pragma once
// The level-pack advert screen; whoever opens it says which advert it shows.
#include <array>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/SpeechBubble.h"
#include "game/ui/UIManager.h"

namespace vandoly {

// Forward declaration only: the definition's header includes this one, so including it back would
// form a cycle.
class SpecialLevelAdDefinition;

class SpecialLevelAdUI : public UIManager {
 public:
  // A new kind also needs an entry in the name table below, and a case in
  // markAllowShowingInStore() if it has a pack to let in.
  enum class SpecialLevelAd {
    PoleDancing = 0,
    LovePoses = 1,
    SquidChallenge = 2,
    CrateChallenge = 3,
    CoupleDancing = 4,
    LoveStory = 5,
  };

  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> playButton;  // bound to the claim handler in content
  engine::Ref<engine::Button> noThanksButton;
  SpecialLevelAd specialLevelAd = SpecialLevelAd::PoleDancing;
  bool isStory = false;  // not read
  engine::Ref<engine::Text> title;
  std::vector<engine::Ref<engine::Text>> claimButtonTextTitles;
  // Overwritten by the definition's customize(), even when the definition has no scene.
  engine::Ref<engine::SceneObject> rewardScene;
  engine::Ref<SpeechBubble> textSpeechBubbleSprite;
  std::vector<engine::Ref<SpecialLevelAdDefinition>> definitions;
  engine::Ref<SpecialLevelAdDefinition> definition;  // the one chosen on start

  void onStart() override;
  void createRewardScene();
  engine::Routine markAllowShowingInStore();
  void handleClaimClick();
  void handleNoThanksClick();
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::SpecialLevelAdUI::SpecialLevelAd> {
  using E = vandoly::SpecialLevelAdUI::SpecialLevelAd;
  // The size is written out: a seventh entry without raising it fails to compile, and a size too
  // large leaves an entry with a null name.
  static constexpr std::array<std::pair<const char*, E>, 6> names{{{"PoleDancing", E::PoleDancing},
                                                                   {"LovePoses", E::LovePoses},
                                                                   {"SquidChallenge", E::SquidChallenge},
                                                                   {"CrateChallenge", E::CrateChallenge},
                                                                   {"CoupleDancing", E::CoupleDancing},
                                                                   {"LoveStory", E::LoveStory}}};
};
}  // namespace engine
