/*
 * Stores the character's position, rotation and island next to the base visibility flag. The plain
 * setters save on every call, while setOrientation compares first and combines both changes into
 * one save.
 */
#include "game/sidegames/IdleCharacterItemModel.h"

#include "engine/services/PreferenceStore.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly::IdleArcade {
namespace {

bool sameVector(const engine::Vec3& a, const engine::Vec3& b) {
  const engine::Vec3 d = a - b;
  // The limit applies to the squared distance, so vectors closer than 0.00001 count as equal.
  // Angles are compared as plain numbers: 0 and 360 degrees differ.
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

void IdleCharacterItemModel::loadState() {
  IdleArcadeBaseItemModel::loadState();
  position = PersistenceUtils::getVector3(getPositionKey(), engine::Vec3(0.0f));
  rotation = PersistenceUtils::getVector3(getRotationKey(), engine::Vec3(0.0f));
  islandId = engine::Preferences::getString(getIslandKey(), "");
}

void IdleCharacterItemModel::saveState() {
  // Every save writes all the values, so changing one field costs as much as changing them all.
  IdleArcadeBaseItemModel::saveState();
  PersistenceUtils::setVector3(getPositionKey(), position);
  PersistenceUtils::setVector3(getRotationKey(), rotation);
  engine::Preferences::setString(getIslandKey(), islandId);
}

void IdleCharacterItemModel::setPosition(const engine::Vec3& p) {
  position = p;
  saveState();
}

void IdleCharacterItemModel::setRotation(const engine::Vec3& r) {
  rotation = r;
  saveState();
}

void IdleCharacterItemModel::setIslandId(const std::string& island) {
  islandId = island;
  saveState();
}

void IdleCharacterItemModel::setOrientation(const engine::Vec3& p, const engine::Vec3& r) {
  bool changed = false;
  // The comparison is with the last accepted position, not the last one passed in, so a slow drift
  // is still saved once it adds up past the limit.
  if (!sameVector(p, position)) {
    position = p;
    changed = true;
  }
  if (!sameVector(r, rotation)) {
    rotation = r;
    changed = true;
  }
  if (changed) saveState();
}

}  // namespace vandoly::IdleArcade
