/*
 * Supplies the shared fixture and the contact log of the physics tests. The recorder turns each
 * callback into a ContactEvent, appended in order of arrival, and its queries search that list.
 * The make functions place an object before giving it a collider and, for dynamic ones, a
 * Rigidbody.
 */
#include "tests/engine/physics/PhysicsTest.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"

namespace engine::testing {

std::vector<std::string> ContactRecorder::kinds() const {
  std::vector<std::string> out;
  for (const ContactEvent& e : events) out.push_back(e.kind);
  return out;
}

// The pointer leads into the events vector, so it may dangle once another event is recorded.
const ContactEvent* ContactRecorder::first(const std::string& kind) const {
  auto it = std::find_if(events.begin(), events.end(), [&](const ContactEvent& e) { return e.kind == kind; });
  return it == events.end() ? nullptr : &*it;
}

int ContactRecorder::count(const std::string& kind) const {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const ContactEvent& e) { return e.kind == kind; }));
}

void ContactRecorder::record(const std::string& kind, const Collision& c) {
  ContactEvent e;
  e.kind = kind;
  e.other = c.object() ? c.object()->name() : "";
  e.contacts = c.contactCount;
  // Without contacts there is no first one to read, and the normal stays zero.
  if (c.contactCount > 0) e.normal = c.getContact(0).normal;
  e.relativeVelocity = c.relativeVelocity;
  e.frame = Time::frameCount();
  events.push_back(e);
}

void ContactRecorder::record(const std::string& kind, Collider& other) {
  ContactEvent e;
  e.kind = kind;
  e.other = other.object().name();
  e.frame = Time::frameCount();
  events.push_back(e);
}

PhysicsTest::PhysicsTest() {
  // Physics settings are static and outlive a test, so they are reset both here and in the
  // destructor.
  Physics::restoreDefaults();
  world.clock().frameTime = 0.02f;
}

PhysicsTest::~PhysicsTest() { Physics::restoreDefaults(); }

SceneObject& PhysicsTest::makeFloor(float top, const std::string& name) {
  SceneObject& floor = makeObject(name);
  // The box is 1 high, so its centre lies 0.5 below the top: top = 0 gives y = -0.5.
  floor.transform().setPosition(Vec3(0.0f, top - 0.5f, 0.0f));
  floor.addComponent<BoxCollider>()->setSize(Vec3(20.0f, 1.0f, 20.0f));
  return floor;
}

SceneObject& PhysicsTest::makeBall(const Vec3& position, const std::string& name) {
  SceneObject& ball = makeObject(name);
  ball.transform().setPosition(position);
  ball.addComponent<SphereCollider>();
  ball.addComponent<Rigidbody>();
  return ball;
}

SceneObject& PhysicsTest::makeBox(const Vec3& position, const std::string& name) {
  SceneObject& box = makeObject(name);
  box.transform().setPosition(position);
  box.addComponent<BoxCollider>();
  box.addComponent<Rigidbody>();
  return box;
}

}  // namespace engine::testing
