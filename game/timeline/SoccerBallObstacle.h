#pragma once
// A ball the player kicks instead of dying on it: the contact hands the ball
// to physics with an impulse of perfectForce, varied by how far (in
// normalised time of the ball's timeline, wrapped) the kick was from
// perfectTime, measured in toleranceTime. The player's resume puts it back
// on its animation. Its resume listener lives while the ball is active.
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/StepObstacle.h"

namespace vandoly {

class SoccerBallObstacle : public StepObstacle {
 public:
  float perfectTime = 0.0f;  // normalised time of the ideal kick
  float toleranceTime = 0.0f;
  engine::Vec3 perfectForce{0.0f};
  engine::Vec3 forceVariation{0.0f};
  bool kicked = false;

  void onStart() override;
  void onActivate() override;
  void onDeactivate() override;
  void onUpdate() override;
  void handleContact(engine::Collider& other, const engine::Collision* collision) override;

  void kick(PlayerCharacter* byPlayer);
  void unkick();
  // (a − b) wrapped into 0..1.
  static float getDelta(float a, float b);

 private:
  void listenToResume(bool listen);
  void handleResumed(PlayerCharacter*) { unkick(); }
  engine::Routine doUnkick();
  bool started_ = false;
};

}  // namespace vandoly
