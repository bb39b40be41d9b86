#pragma once
// Where the character stood and faced, and the island it stood on.
#include <string>

#include "engine/math/Types.h"
#include "game/sidegames/IdleArcadeBaseItemModel.h"

namespace vandoly::IdleArcade {

class IdleCharacterItemModel : public IdleArcadeBaseItemModel {
 public:
  engine::Vec3 position{0.0f};
  engine::Vec3 rotation{0.0f};  // Euler degrees
  std::string islandId;

  void loadState() override;
  void saveState() override;

  engine::Vec3 getPosition() const { return position; }
  void setPosition(const engine::Vec3& p);
  engine::Vec3 getRotation() const { return rotation; }
  void setRotation(const engine::Vec3& r);
  const std::string& getIslandId() const { return islandId; }
  void setIslandId(const std::string& island);
  // Saves once when either changed and never otherwise: it is called every
  // second, and an idle character must cost no writes.
  void setOrientation(const engine::Vec3& p, const engine::Vec3& r);

  std::string getPositionKey() const { return "idlearcade:character:p" + id; }
  std::string getRotationKey() const { return "idlearcade:character:r" + id; }
  std::string getIslandKey() const { return "idlearcade:character:island" + id; }
};

}  // namespace vandoly::IdleArcade
