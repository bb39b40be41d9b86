/*
 * Finds the enclosing level on activation and disables the BipedIK solvers found below it; nothing
 * here enables them again.
 */
#include "game/posing/DisableAllChildrenIK.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "game/common/TransformExtensions.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<DisableAllChildrenIK, engine::Behaviour> registration("DisableAllChildrenIK",
                                                                                     [](auto&) {});

}  // namespace

void DisableAllChildrenIK::onActivate() {
  Level* level = TransformExtensions::findLevelParent(transform());
  if (!missing_.check(level, *this, "enclosing level")) return;
  // The search starts at the level, not at this object, so solvers outside its own children are
  // reached too.
  for (engine::BipedIK* solver : TransformExtensions::findAll<engine::BipedIK>(level->transform(), kSearchDepth, true))
    solver->setEnabled(false);
}

}  // namespace vandoly
