#pragma once
// A model with a stored count ("idlearcade:counter:" + id).
#include <string>

#include "game/sidegames/IdleArcadeBaseItemModel.h"

namespace vandoly::IdleArcade {

class CountableItemModel : public IdleArcadeBaseItemModel {
 public:
  int initialCount = 0;
  int count = 0;

  void loadState() override;
  void saveState() override;

  int getCount() const { return count; }
  void setCount(int c);
  std::string getCounterKey() const { return "idlearcade:counter:" + id; }
};

}  // namespace vandoly::IdleArcade
