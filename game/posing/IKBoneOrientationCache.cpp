/*
 * Builds and maintains a set of child objects that record a character's pose, one per effector
 * type, and copies that pose back to the effectors or bones. `generate` creates or reuses the
 * children and saves the live bones into them. `orientations` is a lazily filled list of those
 * children: some methods refill it, others use it as it stands, and a few search the hierarchy
 * afresh. The solver comes from `getIK`, which prefers the placeholder's target over the stored
 * reference.
 */
#include "game/posing/IKBoneOrientationCache.h"

#include <algorithm>
#include <ranges>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKBoneOrientation.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKBoneOrientationCache, Generator> registration("IKBoneOrientationCache", [](auto& t) {
  t.field("ikPlaceholer", &IKBoneOrientationCache::ikPlaceholer)
      .field("ik", &IKBoneOrientationCache::ik)
      .operation("generate", &IKBoneOrientationCache::generate)
      .operation("saveBoneOrientations", &IKBoneOrientationCache::saveBoneOrientations)
      .operation("saveEffectorOrientations", &IKBoneOrientationCache::saveEffectorOrientations)
      .operation("assignToEffectors", &IKBoneOrientationCache::assignToEffectors)
      .operation("assignToBones", &IKBoneOrientationCache::assignToBones)
      .operation("assignBonesToAnimator", &IKBoneOrientationCache::assignBonesToAnimator)
      .operation("clear", &IKBoneOrientationCache::clear);
});

// The orientations sit directly below the snapshot; depth 2 tolerates a
// grouping object in between.
constexpr int kChildDepth = 2;

}  // namespace

engine::BipedIK* IKBoneOrientationCache::getIK() {
  // With a placeholder set, its result replaces `ik` even when that result is null.
  if (SceneObjectPlaceholder* placeholder = ikPlaceholer.get()) ik = placeholder->get<engine::BipedIK>();
  return ik.get();
}

void IKBoneOrientationCache::refillWhenEmpty() {
  std::erase_if(orientations, [](const auto& o) { return !o; });
  // One surviving entry is enough to skip the search, so children added later stay out of the list
  // until it has become empty.
  if (!orientations.empty()) return;
  std::vector<IKBoneOrientation*> found;
  TransformUtils::findAll<IKBoneOrientation>(transform(), found, kChildDepth, true);
  orientations.assign(found.begin(), found.end());
}

void IKBoneOrientationCache::generate() {
  engine::BipedIK* solver = getIK();
  if (solver) {
    // The snapshot moves before its children are saved; moving it afterwards would carry them away
    // from the world poses they had just stored.
    transform().setPosition(solver->transform().position());
    transform().setRotation(solver->transform().rotation());
  }
  refillWhenEmpty();
  // The index is cast straight to the enum, so the effector types must run from 0 to
  // `kBipedEffectorCount` - 1 without gaps.
  for (int i = 0; i < engine::kBipedEffectorCount; ++i) createType(static_cast<engine::BipedEffector>(i));
}

void IKBoneOrientationCache::createType(engine::BipedEffector type) {
  // Reusing a listed child keeps a second `generate` from adding duplicates. It depends on the
  // list being filled beforehand, which `generate` does.
  auto match = std::ranges::find_if(orientations, [type](const auto& o) { return o && o->type == type; });
  IKBoneOrientation* orientation = match != orientations.end() ? match->get() : nullptr;
  if (!orientation) {
    engine::SceneObject* child =
        engine::SceneObject::create(engine::EnumNames<engine::BipedEffector>::names[static_cast<size_t>(type)].first, &transform());
    orientation = child->addComponent<IKBoneOrientation>();
    // The type has to be set before `bindToIK`, which uses it to look up the effector.
    orientation->type = type;
  }
  // Bound here without waiting for the child's own `onStart`, because the save on the next line
  // needs the bone.
  orientation->bindToIK(getIK());
  orientation->saveBoneOrientation();
}

IKBoneOrientation* IKBoneOrientationCache::getCachedOrientation(engine::BipedEffector type) {
  // The refill also drops destroyed entries, which is why the loop below can dereference without a
  // check.
  refillWhenEmpty();
  // Reverse iterators: clang's views do not yet take libstdc++ 12's ranges.
  for (auto o = orientations.rbegin(); o != orientations.rend(); ++o)
    if ((*o)->type == type) return o->get();
  return nullptr;
}

void IKBoneOrientationCache::saveBoneOrientations() {
  refillWhenEmpty();
  for (const auto& o : orientations) o->saveBoneOrientation();
}

void IKBoneOrientationCache::clear() {
  // Searches the hierarchy instead of using `orientations`, since children made by `createType`
  // are not added to that list.
  std::vector<IKBoneOrientation*> found;
  TransformUtils::findAll<IKBoneOrientation>(transform(), found, kChildDepth, true);
  // Taken out of the snapshot at once, so a generate in the same frame does
  // not find children that are still waiting to be destroyed.
  for (IKBoneOrientation* o : found) {
    o->transform().setParent(nullptr, true);
    engine::destroy(&o->object());
  }
  orientations.clear();
}

void IKBoneOrientationCache::saveEffectorOrientations() {
  // The same prune and refill as `refillWhenEmpty`, except that the search uses the default
  // arguments of `findAll` instead of `kChildDepth`.
  std::erase_if(orientations, [](const auto& o) { return !o; });
  if (orientations.empty()) {
    std::vector<IKBoneOrientation*> found;
    TransformUtils::findAll<IKBoneOrientation>(transform(), found);
    orientations.assign(found.begin(), found.end());
  }
  for (const auto& o : orientations) o->saveEffectorOrientation();
}

void IKBoneOrientationCache::assignToEffectors() {
  // Does not refill: on a snapshot whose list has not been filled yet, this and `assignToBones` do
  // nothing. Entries may have been destroyed since the last refill, hence the check.
  for (const auto& o : orientations)
    if (o) o->assignToEffector();
}

void IKBoneOrientationCache::assignToBones() {
  for (const auto& o : orientations)
    if (o) o->assignToBone();
}

bool IKBoneOrientationCache::isPositionChanged(float variance) {
  // True as soon as one stored bone is off by more than the variance; an empty list gives false.
  return std::ranges::any_of(orientations, [variance](const auto& o) { return o && o->isPositionChanged(variance); });
}

// Writes to the effectors, as `assignToEffectors` does, but from a fresh search, so it works
// whatever `orientations` holds and leaves it unchanged.
void IKBoneOrientationCache::assignBonesToAnimator() {
  std::vector<IKBoneOrientation*> found;
  TransformUtils::findAll<IKBoneOrientation>(transform(), found);
  for (IKBoneOrientation* o : found) o->assignToEffector();
}

}  // namespace vandoly
