/*
 * Copies a tree of scene objects and places it under a parent or at the root of a scene. Copying
 * takes two passes that share one CloneContext: copyStructure builds the objects and components
 * and maps each source to its copy, then copyFields fills in the values. The finished copy is
 * inserted, posed and only then activated, so activation starts with its fields and pose already
 * set.
 */
#include "engine/core/Instantiate.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

std::unique_ptr<SceneObject> copyStructure(const SceneObject& original, CloneContext& ctx) {
  auto copy = std::make_unique<SceneObject>(original.name());
  copy->setTag(original.tag());
  copy->setLayer(original.layer());
  copy->setActive(original.activeSelf());
  ctx.map(&original, copy.get());
  ctx.map(&original.transform(), &copy->transform());
  for (auto& c : original.components()) {
    // The new object already has its own transform, which is mapped above; adding another would
    // give it two.
    if (c.get() == &original.transform()) continue;
    const TypeInfo& type = TypeRegistry::instance().get(*c);
    if (!type.factory) throw std::logic_error("Type \"" + type.name + "\" cannot be instantiated: it has no factory");
    std::unique_ptr<Component> made = type.makeComponent();
    if (!made) throw std::logic_error("Type \"" + type.name + "\" is not a component");
    ctx.map(c.get(), copy->addComponent(std::move(made)));
  }
  for (auto& child : original.children()) copy->adopt(copyStructure(*child, ctx), false);
  return copy;
}

// Must run after copyStructure has mapped the whole tree with the same ctx. A reference to a later
// sibling then finds its copy, and each component here has an entry to write to.
void copyFields(const SceneObject& original, CloneContext& ctx) {
  for (auto& c : original.components()) {
    Object* copy = ctx.copyOf(c.get());
    for (const FieldInfo* f : TypeRegistry::instance().get(*c).allFields()) f->copy(*c, *copy, ctx);
  }
  for (auto& child : original.children()) copyFields(*child, ctx);
}

// Puts a fresh copy in place without callbacks, lets `place` set its pose, then
// activates it.
SceneObject* insertCopy(std::unique_ptr<SceneObject> copy, Transform* parent,
                        const std::function<void(Transform&)>& place) {
  SceneObject* raw = copy.get();
  if (parent) {
    parent->object().adopt(std::move(copy), false);
  } else {
    SceneHost* host = SceneHost::current();
    if (!host) throw std::logic_error("instantiate without a parent needs a running World");
    // Without an active scene, a new one is created to hold the copy.
    Scene* scene = host->activeScene() ? host->activeScene() : &host->createScene("Untitled");
    scene->addRoot(std::move(copy), -1, false);
  }
  place(raw->transform());
  // Under a parent that is outside a scene or inactive, the copy is placed but not activated here.
  if (raw->scene() && raw->activeInHierarchy()) SceneHost::activateTree(*raw);
  return raw;
}

std::unique_ptr<SceneObject> namedCopy(const SceneObject& original) {
  CloneContext ctx;
  std::unique_ptr<SceneObject> copy = cloneTree(original, ctx);
  copy->setName(original.name() + "(Clone)");
  return copy;
}

}  // namespace

std::unique_ptr<SceneObject> cloneTree(const SceneObject& original, CloneContext& ctx) {
  auto copy = copyStructure(original, ctx);
  copyFields(original, ctx);
  return copy;
}

SceneObject* instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
  Vec3 worldPos = original.transform().position();
  Quat worldRot = original.transform().rotation();
  return insertCopy(namedCopy(original), parent, [&](Transform& t) {
    // If false, the copied local pose stays and now counts from the new parent: local x = 1 under
    // an unrotated, unscaled parent at x = 10 ends up at world x = 11. If true, the original's
    // world position and rotation are restored.
    if (worldPositionStays) t.setPositionAndRotation(worldPos, worldRot);
  });
}

SceneObject* instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
  return insertCopy(namedCopy(original), parent, [&](Transform& t) { t.setPositionAndRotation(position, rotation); });
}

}  // namespace engine
