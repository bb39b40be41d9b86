#pragma once
// A scene component standing for one stored model.
#include "engine/core/Behaviour.h"
#include "game/sidegames/IdleArcadeBaseItemModel.h"

namespace vandoly::IdleArcade {

class IdleArcadeItemModelHolder : public engine::Behaviour {
 public:
  virtual IdleArcadeBaseItemModel* getModel() const = 0;
};

}  // namespace vandoly::IdleArcade
