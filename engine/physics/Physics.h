#pragma once
// Physics settings shared by every world, and scene queries against the
// current world.
//
// Settings
//   gravity             m/s², default (0, -9.81, 0); read at each fixed step
//   layer names         the content's layer table (content/LayerTable.h,
//                       layers.json); Physics only looks names up
//   layer collisions    the pairs the layer table ignores don't touch (no
//                       contacts, no triggers), the rest do, until
//                       ignoreLayerCollision says otherwise
//   queriesHitTriggers  true: raycasts that don't say otherwise hit triggers
// restoreDefaults() puts all of them back and re-reads the layer table's
// pairs (tests start from it).
//
// Queries
//   raycast(origin, direction, hit, maxDistance, mask, triggers) finds the
//   nearest collider on a layer in `mask` along the ray, up to maxDistance
//   metres (kInfinity: as far as any collider lies). The direction need not
//   be unit length; a zero direction hits nothing. A ray that starts inside a
//   convex collider does not hit it. raycastAll gives every collider hit,
//   nearest first, once each. Queries see every Transform as it stands now.
//   Without a running world they hit nothing. screenRaycast casts from a
//   camera through a screen point (pixels, (0, 0) bottom-left).
#include <array>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/LayerMask.h"
#include "engine/math/Ray.h"
#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Camera;

enum class QueryTriggerInteraction {
  UseGlobal,  // as Physics::queriesHitTriggers says
  Ignore,
  Collide,
};

class Physics {
 public:
  static constexpr int kLayerCount = LayerMask::kLayerCount;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Every layer but 2 ("Ignore Raycast"), which rays pass through.
  static constexpr LayerMask kDefaultRaycastLayers = LayerMask::allExcept(2);

  static Vec3 gravity();
  static void setGravity(const Vec3& metresPerSecondSquared);
  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool on);

  // Layer names of the content's layer table. An unnamed or out-of-range
  // layer reads as ""; an unknown name gives -1.
  static std::string layerToName(int layer);
  static int nameToLayer(std::string_view name);
  // The layers with these names; unknown names add nothing.
  static LayerMask getMask(std::initializer_list<std::string_view> names);

  // Contacts and triggers between the two layers (either order) stop or
  // resume from the next fixed step; this overrides the layer table. Layers
  // outside 0..31 are ignored.
  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(int layerA, int layerB);

  static void restoreDefaults();

  static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      LayerMask mask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            LayerMask mask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                            LayerMask mask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static bool screenRaycast(const Camera& camera, const Vec2& screenPoint, RaycastHit& hit,
                            float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Whether a query with this setting reports triggers.
  static bool hitsTriggers(QueryTriggerInteraction triggers);
};

}  // namespace engine
