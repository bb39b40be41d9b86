#pragma once
// Fades a PlaySoundModel on activation. It waits for the end of the frame,
// so a sound activated in the same frame has made its source.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/feedback/PlaySoundModel.h"

namespace vandoly {

class FadeSoundEffect : public engine::Behaviour {
 public:
  engine::Ref<PlaySoundModel> soundModel;
  float volume = 0.0f;
  float delay = 0.0f;
  float duration = 0.5f;

  void onActivate() override;

 private:
  engine::Routine doFadeAtEndOfFrame();
};

}  // namespace vandoly
