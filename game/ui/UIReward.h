#pragma once
// The day-reward screen: "Day " and the level index, and the picture of the
// next reward filling up as the days pass between two unlock thresholds.
// When this level reaches the threshold the reward pops and its message
// shows. Past the last threshold no reward is shown.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vandoly {

class UIReward : public UIManager {
 public:
  static constexpr float kFillDelaySeconds = 0.5f, kFillSeconds = 1.0f, kPopSeconds = 0.25f, kPopScale = 1.2f;

  std::vector<std::string> rewardSprites;
  std::vector<std::string> rewardOutlineSprites;
  std::vector<int> unlockLevelIndexes;  // ascending; must not be empty
  std::vector<std::string> unlockMessages;
  engine::Ref<engine::Image> rewardImage;  // filled
  engine::Ref<engine::Image> rewardImageOutline;
  engine::Ref<engine::Text> unlockedText;
  engine::Ref<engine::Text> levelText;

  void onStart() override;
  bool isNextRewardAvailable() const;

 private:
  void hideReward();
  void playFill(float from, float to);
};

}  // namespace vandoly
