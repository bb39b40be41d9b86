#pragma once
// Calls its listener list for physics contacts (solid or trigger volume
// alike) that begin, continue or end, by its three switches, with its target
// collider, with a collider strictly below its target parent, or with any
// collider when neither is set. Added by code with its defaults it fires on
// every beginning contact. Times are seconds of scaled game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventOnCollision : public engine::Behaviour {
 public:
  engine::ListenerList<> listenres;
  bool fireOnlyOnce = false;
  int fireCount = 0;
  bool triggerOnEnter = true;
  bool triggerOnExit = false;
  bool triggerOnStay = false;
  engine::Ref<engine::Collider> optionalTargetCollider;
  engine::Ref<engine::Transform> optionalTargetParent;
  float cooldownBetweenFiring = 0.0f;  // 0 = none
  float lastFireTimestamp = 0.0f;

  void setTriggerOnEnter(bool b) { triggerOnEnter = b; }
  void setTriggerOnExit(bool b) { triggerOnExit = b; }
  void setTriggerOnStay(bool b) { triggerOnStay = b; }
  // Nothing while switched off, after the only firing, or within the cooldown.
  void triggerEvent();
  bool isCollisionApplicable(const engine::Collider& other) const;

  // Contacts arrive even while the component is switched off; triggerEvent filters them.
  void onCollisionEnter(const engine::Collision& c) override { onContact(c.collider.get(), triggerOnEnter); }
  void onCollisionStay(const engine::Collision& c) override { onContact(c.collider.get(), triggerOnStay); }
  void onCollisionExit(const engine::Collision& c) override { onContact(c.collider.get(), triggerOnExit); }
  void onTriggerEnter(engine::Collider& other) override { onContact(&other, triggerOnEnter); }
  void onTriggerStay(engine::Collider& other) override { onContact(&other, triggerOnStay); }
  void onTriggerExit(engine::Collider& other) override { onContact(&other, triggerOnExit); }

 private:
  void onContact(const engine::Collider* other, bool kindSwitchedOn);
};

}  // namespace vandoly
