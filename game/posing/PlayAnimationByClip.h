#pragma once
// Plays the animator state named like a clip when its object is first
// activated; with a placeholder, again each time the placeholder's target is
// refreshed (a template's character swapped for the level's).
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class PlayAnimationByClip : public engine::Behaviour, public PlaceholderRefreshListener {
 public:
  engine::Ref<engine::AnimationClip> clip;
  engine::Ref<SceneObjectPlaceholder> placeholder;  // set: its target's animator is used
  engine::Ref<engine::Animator> animator;

  void onCreate() override;
  void onDestroy() override;
  void OnPlaceholderRefreshed() override;

 private:
  void play();
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
