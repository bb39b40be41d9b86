#pragma once
// One of the sound manager's musical notes on activation, with the
// guide-point impact pulse when `vibrate` is set.
#include "engine/core/Behaviour.h"

namespace vandoly {

class PlayMusicalNoteSound : public engine::Behaviour {
 public:
  bool vibrate = false;

  void onActivate() override { playSound(); }
  void playSound();
};

}  // namespace vandoly
