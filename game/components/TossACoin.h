#pragma once
// On each activation switches on either `head` or `tails`, by a fair coin.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class TossACoin : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> head;
  engine::Ref<engine::Behaviour> tails;

  void onActivate() override;
};

}  // namespace vandoly
