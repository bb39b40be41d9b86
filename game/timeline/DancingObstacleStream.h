#pragma once
// A stream of obstacle lines that moves towards the player at `speed` (world
// units per second). The nearest line ahead is copied, colliders only and as
// triggers, into a container under the level; the player's shadow sits on
// that line and turns redColor while a part of the player touches the copy,
// greenColor when it leaves. Once the player passes a line (in world Z) the
// next one takes its place; after the last the shadow is hidden.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace vandoly {

class DancingObstacleLine;
class PlayerCharacter;
class StepRunnerLevel;

class DancingObstacleStream : public engine::Behaviour {
 public:
  static constexpr int kSearchDepth = 5;

  engine::Vec3 speed{0.0f};
  bool moving = true;
  engine::Ref<engine::Transform> playerShadow;
  std::vector<engine::Ref<DancingObstacleLine>> lines;
  engine::Ref<DancingObstacleLine> nextLine;
  engine::Ref<StepRunnerLevel> level;
  engine::Ref<PlayerCharacter> player;
  engine::Ref<engine::SceneObject> colliderContainer;
  engine::Color redColor = engine::Color::red;
  engine::Color greenColor = engine::Color::green;

  void onStart() override;
  void onUpdate() override;

  void advanceLine();
  void setNextLine(DancingObstacleLine* line);
  // Below `t` (depth 5, inactive included): colliders become triggers,
  // transforms stay, every other component goes.
  static void disableEverythingExceptColliders(engine::Transform& t);
  void handleCollisionEnter();
  void handleCollisionExit();

 private:
  void createColliderContainer();
  void setShadowColor(const engine::Color& c);
  float playerZ() const;
};

}  // namespace vandoly
