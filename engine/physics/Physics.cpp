/*
 * Holds one set of physics settings for the whole process and forwards scene queries to the
 * current world's simulation. The raycast overloads funnel into the two forms that take a Ray;
 * those resolve the trigger setting and report no hit when there is no simulation. Layer pairs
 * live in a bit matrix that is filled from the layer table on first use and edited in place
 * afterwards. Gravity is only stored here: PhysicsWorld compares it with its own copy at each step
 * and passes a change on to its bodies.
 */
#include "engine/physics/Physics.h"

#include <cstdint>

#include "engine/content/LayerTable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

struct Settings {
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  // Bit b of collides[a]: layers a and b touch. Taken from the layer table
  // on first use: the contact rules ask for every pair at every step.
  std::array<std::uint32_t, Physics::kLayerCount> collides{};
  bool collidesRead = false;
};

// A function-local static is built on the first call, so code that runs during static
// initialization can use the settings too.
Settings& settings() {
  static Settings s;
  return s;
}

std::array<std::uint32_t, Physics::kLayerCount>& collisionMatrix() {
  Settings& s = settings();
  // Loading happens once; repeating it would OR the table's pairs back in and undo what
  // ignoreLayerCollision cleared.
  if (!s.collidesRead) {
    const LayerTable& table = LayerTable::current();
    for (int a = 0; a < Physics::kLayerCount; ++a)
      for (int b = 0; b < Physics::kLayerCount; ++b)
        if (table.collides(a, b)) s.collides[static_cast<size_t>(a)] |= std::uint32_t{1} << b;
    s.collidesRead = true;
  }
  return s.collides;
}

// Guards the shifts and array indexing below: shifting a 32-bit value by a negative count or by 32
// and more is undefined.
bool validLayer(int layer) { return layer >= 0 && layer < Physics::kLayerCount; }

PhysicsWorld* currentPhysics() { return World::existingSystem<PhysicsWorld>(); }

}  // namespace

Vec3 Physics::gravity() { return settings().gravity; }
void Physics::setGravity(const Vec3& g) { settings().gravity = g; }
bool Physics::queriesHitTriggers() { return settings().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool on) { settings().queriesHitTriggers = on; }

std::string Physics::layerToName(int layer) { return LayerTable::layerToName(layer); }

int Physics::nameToLayer(std::string_view name) { return LayerTable::nameToLayer(name); }

LayerMask Physics::getMask(std::initializer_list<std::string_view> names) { return LayerTable::getMask(names); }

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  if (!validLayer(a) || !validLayer(b)) return;
  // Fetching the matrix through collisionMatrix() loads the table first, so the change lands on
  // top of the table's pairs.
  auto& collides = collisionMatrix();
  const std::uint32_t bitA = std::uint32_t{1} << a, bitB = std::uint32_t{1} << b;
  // Both rows change, which keeps the answer the same for (a, b) and (b, a). Ignoring 3 and 5
  // clears bit 5 (0x20) in row 3 and bit 3 (0x08) in row 5. With a == b the same bit is written
  // twice, harmlessly.
  auto& rowA = collides[static_cast<size_t>(a)];
  auto& rowB = collides[static_cast<size_t>(b)];
  rowA = ignore ? rowA & ~bitB : rowA | bitB;
  rowB = ignore ? rowB & ~bitA : rowB | bitA;
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
  if (!validLayer(a) || !validLayer(b)) return false;
  return (collisionMatrix()[static_cast<size_t>(a)] & (std::uint32_t{1} << b)) == 0;
}

// Replacing the whole struct also clears collidesRead, which makes the next collisionMatrix() call
// load the table again.
void Physics::restoreDefaults() { settings() = Settings(); }

bool Physics::hitsTriggers(QueryTriggerInteraction triggers) {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
  }
  return queriesHitTriggers();
}

// `hit` is written only on success; after a false return it still holds what the caller put there.
bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld* physics = currentPhysics();
  return physics && physics->raycast(ray, maxDistance, mask, hitsTriggers(triggers), hit);
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
  return raycast(Ray(origin, direction), hit, maxDistance, mask, triggers);
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return raycast(Ray(origin, direction), ignored, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
  PhysicsWorld* physics = currentPhysics();
  return physics ? physics->raycastAll(ray, maxDistance, mask, hitsTriggers(triggers)) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggerInteraction triggers) {
  return raycastAll(Ray(origin, direction), maxDistance, mask, triggers);
}

bool Physics::screenRaycast(const Camera& camera, const Vec2& screenPoint, RaycastHit& hit, float maxDistance,
                            LayerMask mask, QueryTriggerInteraction triggers) {
  return raycast(camera.screenPointToRay(Vec3(screenPoint, 0.0f)), hit, maxDistance, mask, triggers);
}

}  // namespace engine
