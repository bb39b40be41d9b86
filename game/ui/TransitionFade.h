#pragma once
// A scene component that plays the level-change colour fade inside a level:
// on activation it runs an instance of GameManager's transition with its own
// colour and durations and calls `action` one frame after full cover.
#include "engine/math/Color.h"
#include "engine/runtime/ListenerList.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class TransitionFade : public engine::Behaviour {
 public:
  engine::ListenerList<> action;
  engine::Color color = engine::Color::black;
  float transitionInDuration = 0.5f;   // seconds
  float transitionOutDuration = 0.5f;  // seconds

  void onActivate() override;
};

}  // namespace vandoly
