#pragma once
// Base of everything that draws: mesh, skinned mesh, line and trail
// renderers. It holds the materials (one per sub-mesh), an enabled switch,
// the world box of what it draws and the visibility test.
//
// Materials:
//   sharedMaterials   the assets as referenced, shared with other renderers
//   materials()       this renderer's own copies: each slot that still holds
//                     a shared material gets a copy named original +
//                     " (Instance)", which the slot keeps from then on; a
//                     material that is already this renderer's copy is
//                     handed out as it is. The renderer keeps its copies
//                     alive for its whole life; an instantiated renderer
//                     gets copies of them of its own (AssetSlots.h).
//   setMaterials()    puts the given materials in the slots, as they are.
//
// Visibility: drawn (enabled, object active) and its world box touching the
// view of a live, enabled camera whose culling mask holds the object's layer.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/AssetSlots.h"

namespace engine {

class Camera;

class Renderer : public Component {
 public:
  // ---- editor-set fields ----
  bool enabled = true;
  // "materials": see sharedMaterials().

  // The materials as referenced, slot by slot.
  const std::vector<Ref<Material>>& sharedMaterials() const { return materials_.slots; }
  void setSharedMaterials(std::vector<Ref<Material>> materials) { materials_.slots = std::move(materials); }
  // The first slot's material, or null.
  Material* sharedMaterial() const;
  void setSharedMaterial(Ref<Material> material);

  // This renderer's own copies, slot by slot (null for an empty slot). The
  // pointers stay valid while the renderer lives.
  std::vector<Material*> materials();
  // The first slot's own copy, or null; copies only that slot.
  Material* material();
  void setMaterials(std::vector<Ref<Material>> materials) { setSharedMaterials(std::move(materials)); }
  void setMaterial(Ref<Material> material) { setSharedMaterial(material); }

  // The world-space box around what is drawn.
  virtual Bounds bounds() const = 0;

  // Enabled, on an active object, and not culled by any camera.
  bool isVisible() const;
  bool isVisibleTo(const Camera& camera) const;

  // On the render system's list while live (what a drawing backend walks).
  void onActivate() override;
  void onDeactivate() override;

 private:
  friend struct RendererFields;
  AssetSlots<Material> materials_;
};

}  // namespace engine
