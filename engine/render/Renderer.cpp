#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

const TypeRegistration<Renderer, Component> registration("Renderer", [](auto& t) {
  t.field("enabled", &Renderer::enabled).field("materials", &Renderer::sharedMaterials);
});

}  // namespace

Material* Renderer::sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0].get(); }

void Renderer::setSharedMaterial(Ref<Material> material) {
  if (sharedMaterials.empty()) sharedMaterials.emplace_back();
  sharedMaterials[0] = material;
}

Material* Renderer::ownCopy(size_t slot) {
  Material* current = sharedMaterials[slot].get();
  if (!current) return nullptr;
  const bool mine = std::any_of(copies_.begin(), copies_.end(), [&](const auto& m) { return m.get() == current; });
  if (mine) return current;
  copies_.push_back(current->copy(current->name + " (Instance)"));
  sharedMaterials[slot] = copies_.back().get();
  return copies_.back().get();
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  out.reserve(sharedMaterials.size());
  for (size_t slot = 0; slot < sharedMaterials.size(); ++slot) out.push_back(ownCopy(slot));
  return out;
}

Material* Renderer::material() { return sharedMaterials.empty() ? nullptr : ownCopy(0); }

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
  const Bounds box = bounds();
  for (const Camera* camera : system->cameras())
    if (camera->enabled && camera->cullingMask.contains(object().layer()) && camera->sees(box)) return true;
  return false;
}

}  // namespace engine
