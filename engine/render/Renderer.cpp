/*
 * Keeps a renderer's material slots, puts the renderer on the render system's list while it is
 * active, and answers visibility queries. Shared setters write the slots directly, while the
 * per-renderer getters go through the slots' ownCopy with one common name suffix. The visibility
 * tests combine the renderer's own state, the camera's state and mask, and the bounds() a subclass
 * supplies.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// The material slots are private (the copies must stay the renderer's), so
// their field is registered from here.
struct RendererFields {
  static void describe(TypeBuilder<Renderer>& t) {
    t.field("enabled", &Renderer::enabled).field("materials", &Renderer::materials_);
  }
};

namespace {

const TypeRegistration<Renderer, Component> registration("Renderer", &RendererFields::describe);

const std::string kCopySuffix = " (Instance)";

}  // namespace

Material* Renderer::sharedMaterial() const {
  return materials_.slots.empty() ? nullptr : materials_.slots[0].get();
}

// With no slots yet, one is created first so that index 0 exists; the other slots are left alone.
void Renderer::setSharedMaterial(Ref<Material> material) {
  if (materials_.slots.empty()) materials_.slots.emplace_back();
  materials_.slots[0] = material;
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  out.reserve(materials_.slots.size());
  for (size_t slot = 0; slot < materials_.slots.size(); ++slot) out.push_back(materials_.ownCopy(slot, kCopySuffix));
  return out;
}

Material* Renderer::material() { return materials_.ownCopy(0, kCopySuffix); }

void Renderer::onActivate() {
  if (RenderSystem* system = RenderSystem::current()) system->addRenderer(*this);
}

void Renderer::onDeactivate() {
  if (RenderSystem* system = RenderSystem::existing()) system->removeRenderer(*this);
}

// The cheap flag and layer tests run before the virtual bounds(), which a subclass may have to
// compute.
bool Renderer::isVisibleTo(const Camera& camera) const {
  if (!enabled || !object().activeInHierarchy()) return false;
  if (!camera.enabled || !camera.object().activeInHierarchy() || !camera.cullingMask.contains(object().layer()))
    return false;
  return camera.sees(bounds());
}

bool Renderer::isVisible() const {
  if (!enabled || !object().activeInHierarchy()) return false;
  RenderSystem* system = RenderSystem::current();
  if (!system) return false;
  // Taken once, since the box does not depend on the camera; the first camera that sees it ends
  // the loop.
  const Bounds box = bounds();
  for (const Camera* camera : system->cameras())
    if (camera->enabled && camera->cullingMask.contains(object().layer()) && camera->sees(box)) return true;
  return false;
}

}  // namespace engine
