#pragma once
// instantiate copies `template` under `parent` and lays the copy out as the
// carrier of this component is laid out: its local position, rotation and
// scale become the copy's inside `parent`, whatever the template's own.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace vandoly {

class InstantiateTemplate : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> templateObject;  // content's "template"
  engine::Ref<engine::Transform> parent;

  void instantiate();
};

}  // namespace vandoly
