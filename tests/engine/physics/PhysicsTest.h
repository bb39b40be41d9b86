#pragma once
// A world stepping one fixed step (0.02 s) per frame, physics settings at
// their defaults, and helpers to build floors and bodies.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine::testing {

struct ContactEvent {
  std::string kind;   // "CollisionEnter", "TriggerExit", ...
  std::string other;  // the other collider's object name
  Vec3 normal{0.0f};  // first contact's normal (solid contacts)
  int contacts = 0;
  Vec3 relativeVelocity{0.0f};
  long frame = 0;
};

// Writes down every contact callback it receives.
class ContactRecorder : public Behaviour {
 public:
  std::vector<ContactEvent> events;

  std::vector<std::string> kinds() const;
  // The first event of this kind, or null.
  const ContactEvent* first(const std::string& kind) const;
  int count(const std::string& kind) const;

  void onCollisionEnter(const Collision& c) override { record("CollisionEnter", c); }
  void onCollisionStay(const Collision& c) override { record("CollisionStay", c); }
  void onCollisionExit(const Collision& c) override { record("CollisionExit", c); }
  void onTriggerEnter(Collider& other) override { record("TriggerEnter", other); }
  void onTriggerStay(Collider& other) override { record("TriggerStay", other); }
  void onTriggerExit(Collider& other) override { record("TriggerExit", other); }

 private:
  void record(const std::string& kind, const Collision& c);
  void record(const std::string& kind, Collider& other);
};

class PhysicsTest : public WorldTest {
 protected:
  PhysicsTest();
  ~PhysicsTest() override;

  // A 20 × 1 × 20 static box whose top face is at `top`.
  SceneObject& makeFloor(float top = 0.0f, const std::string& name = "floor");
  // A dynamic ball of radius 0.5.
  SceneObject& makeBall(const Vec3& position, const std::string& name = "ball");
  // A dynamic unit box.
  SceneObject& makeBox(const Vec3& position, const std::string& name = "box");

  // One fixed step per frame.
  void steps(int n) { stepFrames(n); }
};

}  // namespace engine::testing
