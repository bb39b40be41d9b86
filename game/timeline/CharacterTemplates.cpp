/*
 * Copies shared templates into the level and plays punch sounds. Each call fetches the template
 * set anew through references(), so nothing is cached and a replaced game manager is picked up.
 * The plain copies go through spawn(), while those that need a position and rotation call
 * instantiate themselves.
 */
#include "game/timeline/CharacterTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "game/components/ParticleSystemAutoDestroy.h"
#include "game/flow/GameManager.h"
#include "game/flow/TemplateReferences.h"

namespace vandoly {

TemplateReferences* CharacterTemplates::references() {
  GameManager* manager = GameManager::Instance.get();
  return manager ? manager->templateReferences.get() : nullptr;
}

// The slot is a pointer to member, such as &TemplateReferences::shakeCamera, so one function
// serves any object slot and does the null tests for it.
engine::SceneObject* CharacterTemplates::spawn(engine::Ref<engine::SceneObject> TemplateReferences::*slot,
                                               engine::Transform* parent) {
  TemplateReferences* templates = references();
  const engine::SceneObject* original = templates ? (templates->*slot).get() : nullptr;
  return original ? engine::instantiate(*original, parent) : nullptr;
}

void CharacterTemplates::shakeCamera(engine::Transform* level) { spawn(&TemplateReferences::shakeCamera, level); }

void CharacterTemplates::playPunchSound(engine::SceneObject& obj) {
  TemplateReferences* templates = references();
  // An empty list is turned away first, as there would be no index to draw from it.
  if (!templates || templates->punchSounds.empty()) return;
  const auto& sounds = templates->punchSounds;
  SoundModel* sound = sounds[engine::Random::shared().range(0, static_cast<int>(sounds.size()))].get();
  // A list entry may itself be empty; that draw stays silent.
  if (!sound) return;
  if (engine::AudioSource* source = sound->lazyInitializeSource(obj)) source->play();
}

engine::SceneObject* CharacterTemplates::spawnRescueGround(const engine::Vec3& above, engine::Transform* level) {
  TemplateReferences* templates = references();
  const engine::SceneObject* original =
      templates ? templates->invisibleRescueGroundToPreventInfiniteFall.get() : nullptr;
  if (!original) return nullptr;
  // The drop is along y alone: a body at height 5 gets its ground at height -25.
  return engine::instantiate(*original, above - engine::Vec3(0.0f, kRescueGroundDrop, 0.0f), engine::identityRotation(), level);
}

}  // namespace vandoly

namespace vandoly {

// The normal gives the effect its direction, so it must not be zero.
engine::SceneObject* CharacterTemplates::spawnKickEffect(const engine::Vec3& position, const engine::Vec3& normal,
                                                         engine::Transform* level) {
  TemplateReferences* templates = references();
  const engine::SceneObject* original = templates ? templates->kickEffect.get() : nullptr;
  if (!original) return nullptr;
  engine::SceneObject* effect = engine::instantiate(*original, position, engine::math::lookRotation(normal), level);
  // Set after the copy has its parent, so its local scale equals the template's whatever
  // instantiation made of it.
  effect->transform().setLocalScale(original->transform().localScale());
  effect->addComponent<ParticleSystemAutoDestroy>();
  return effect;
}

}  // namespace vandoly
