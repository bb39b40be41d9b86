#pragma once
// What a character's death and failure spawn from the game manager's shared
// templates: the camera shake, a punch sound, the ground that catches a
// falling ragdoll, the kick effect at a hit. Without a game manager, or with an empty slot, nothing is
// spawned.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace vandoly {

class TemplateReferences;

class CharacterTemplates {
 public:
  static TemplateReferences* references();
  // A copy of the slot's template under `parent` (a scene root without one).
  static engine::SceneObject* spawn(engine::Ref<engine::SceneObject> TemplateReferences::*slot,
                                    engine::Transform* parent);
  static void shakeCamera(engine::Transform* level);
  // One of the punch sounds at random, played on `obj`.
  static void playPunchSound(engine::SceneObject& obj);
  // The rescue ground, unrotated, `kRescueGroundDrop` units below `above`.
  static engine::SceneObject* spawnRescueGround(const engine::Vec3& above, engine::Transform* level);
  // The kick effect at a hit, looking along its normal, at the template's own
  // local scale; it goes by itself once its particles are over.
  static engine::SceneObject* spawnKickEffect(const engine::Vec3& position, const engine::Vec3& normal,
                                              engine::Transform* level);

  static constexpr float kRescueGroundDrop = 30.0f;
};

}  // namespace vandoly
