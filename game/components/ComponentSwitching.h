#pragma once
// The small moves activation components share: switch a behaviour and a list
// of them, or an object and a list of them, skipping entries that are unset
// or gone.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly::ComponentSwitching {

inline void setEnabled(engine::Behaviour* first, const std::vector<engine::Ref<engine::Behaviour>>& others, bool on) {
  if (first) first->setEnabled(on);
  for (const auto& c : others)
    if (c) c->setEnabled(on);
}

inline void setActive(engine::SceneObject* first, const std::vector<engine::Ref<engine::SceneObject>>& others,
                      bool on) {
  if (first) first->setActive(on);
  for (const auto& o : others)
    if (o) o->setActive(on);
}

}  // namespace vandoly::ComponentSwitching
