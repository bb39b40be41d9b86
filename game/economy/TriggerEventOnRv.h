#pragma once
// Asks for a rewarded advertisement each time it is activated: the success
// listeners run when the reward is granted, the closed listeners when the
// attempt ends, also when no advertisement could be shown (the wrapper then
// shows its not-ready mark on `buttonForAdNotFoundFeedback`).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/ListenerList.h"
#include "game/economy/QuorrelAdManager.h"

namespace vandoly {

class TriggerEventOnRv : public engine::Behaviour {
 public:
  engine::ListenerList<> successHandler;
  engine::ListenerList<> closedHandler;
  QuorrelAdManager::RewardAdPlacement adPlacement = QuorrelAdManager::RewardAdPlacement::VIPLevel;
  engine::Ref<engine::Transform> buttonForAdNotFoundFeedback;
  bool playHappyVoice = false;
  bool closed = false;
  bool rewarded = false;

  void onActivate() override { showRv(); }
  void showRv();
  void handleSucccess();
  void handleClosed();
};

}  // namespace vandoly
