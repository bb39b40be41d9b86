#pragma once
// Hooks calls named in the level onto the advance of the nearest IK cut
// scene on its object or above: entry i of `methods` names an operation
// (without arguments) of the component in entry i of `targets`, called when
// that cut scene accepts its advance. It hooks them a frame after it
// activates; a later activation replaces its earlier hooks.
//
// Lists of unequal length are paired up to the shorter one. A missing cut
// scene, target or operation is reported once, as a warning naming it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class IKCutScene;

class AssignCallbackToParentIKCutSceneAdvanceListener : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Component>> targets;
  std::vector<std::string> methods;

  void onActivate() override { startRoutine(doAssign()); }

  // Authoring aid: appends one pair.
  void registerCallback(engine::Component& component, const std::string& operation);

 private:
  engine::Routine doAssign();
  void assign(IKCutScene& cutScene);
  void warn(const std::string& problem) const;

  engine::Ref<IKCutScene> hooked_;
};

}  // namespace vandoly
