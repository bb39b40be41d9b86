#pragma once
// A model shared by several scene instances told apart by an index.
#include "game/sidegames/IdleArcadeBaseItemModel.h"

namespace vandoly::IdleArcade {

class IdleArcadeIndexableItemModel : public IdleArcadeBaseItemModel {
 public:
  int indexGenerator = 0;  // not stored

  // 1 for the first call.
  virtual int generateIndex() { return ++indexGenerator; }
};

}  // namespace vandoly::IdleArcade
