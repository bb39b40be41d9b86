#pragma once
// What the side game remembers of one stored thing. Its values are loaded
// when the model is activated and written through on every setter; keys
// begin with "idlearcade:" and end with `id`, so two models of one id share
// what they have in common (the visibility key is common to every kind).
#include <string>

#include "game/common/ManagedObject.h"

namespace vandoly::IdleArcade {

class IdleArcadeBaseItemModel : public ManagedObject {
 public:
  std::string id;
  bool initiallyVisible = false;
  bool visible = false;

  void OnBegin() override { loadState(); }
  void OnEnd() override {}
  virtual void loadState();
  virtual void saveState();

  bool isVisible() const { return visible; }
  // Saves through the slot, so a subclass stores all of its values.
  void setVisible(bool b);
  std::string getVisibilityKey() const { return "idlearcade:visible:" + id; }
};

}  // namespace vandoly::IdleArcade
