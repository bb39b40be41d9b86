/*
 * Turns pairs of component and operation name into listeners on a cut scene. Activation starts a
 * routine that finds the cut scene above and hands it to assign, which resolves each name through
 * the type registry. The listeners are added with this component as their owner, and that is what
 * lets a later assign take the earlier ones off again.
 */
#include "game/timeline/AssignCallbackToParentIKCutSceneAdvanceListener.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/IKCutScene.h"

namespace vandoly {

// The two lists are matched by index, so the new pair lines up only if both had the same length
// before.
void AssignCallbackToParentIKCutSceneAdvanceListener::registerCallback(engine::Component& component,
                                                                       const std::string& operation) {
  targets.emplace_back(&component);
  methods.push_back(operation);
}

void AssignCallbackToParentIKCutSceneAdvanceListener::warn(const std::string& problem) const {
  engine::Log::warning("AssignCallbackToParentIKCutSceneAdvanceListener on \"" + object().name() + "\": " + problem);
}

engine::Routine AssignCallbackToParentIKCutSceneAdvanceListener::doAssign() {
  co_await engine::nextFrame();
  IKCutScene* cutScene = TransformUtils::findParent<IKCutScene>(&transform(), true);
  if (!cutScene) {
    warn("no IKCutScene on the object or above; nothing is hooked");
    co_return;
  }
  assign(*cutScene);
}

void AssignCallbackToParentIKCutSceneAdvanceListener::assign(IKCutScene& cutScene) {
  // The old hooks come off the cut scene they were put on, which need not be the new one. Without
  // this, a second activation would make each operation run twice per advance.
  if (hooked_) hooked_->advanceListeners.removeOwner(this);
  hooked_ = &cutScene;
  if (targets.size() != methods.size())
    warn(std::to_string(targets.size()) + " targets and " + std::to_string(methods.size()) +
         " methods; only the first " + std::to_string(std::min(targets.size(), methods.size())) + " pairs are hooked");
  // With 3 targets and 2 methods, pairs 0 and 1 are tried and target 2 is left out. A bad pair is
  // skipped without stopping those after it.
  for (size_t i = 0; i < std::min(targets.size(), methods.size()); ++i) {
    engine::Component* target = targets[i].get();
    if (!target) {
      warn("target " + std::to_string(i) + " is missing");
      continue;
    }
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find(*target);
    const engine::OperationInfo* operation = type ? type->findOperation(methods[i]) : nullptr;
    // The listener passes an empty argument list, so an operation that expects an argument is
    // refused here.
    if (!operation || operation->argument != engine::ArgumentKind::None) {
      warn("\"" + methods[i] + "\" is no operation without arguments of " + (type ? type->name : "its target"));
      continue;
    }
    // The reference is tested again at each advance, because the target may have gone since it was
    // hooked.
    engine::Ref<engine::Component> call = target;
    cutScene.advanceListeners.add(this, [call, operation] {
      if (call) operation->call(*call, {});
    });
  }
}

namespace {

const engine::TypeRegistration<AssignCallbackToParentIKCutSceneAdvanceListener, engine::Behaviour> registration(
    "AssignCallbackToParentIKCutSceneAdvanceListener", [](auto& t) {
      t.field("targets", &AssignCallbackToParentIKCutSceneAdvanceListener::targets)
          .field("methods", &AssignCallbackToParentIKCutSceneAdvanceListener::methods);
    });

}  // namespace
}  // namespace vandoly
