#pragma once
// Draws a mesh deformed by bones and blend shapes. Headless nothing is
// deformed; the renderer holds what an animation system drives:
//
//   bones               transforms, one per bind pose of the mesh
//                       (mesh->bindposes()[i] belongs to bones[i])
//   rootBone            the transform the local bounds are measured in
//                       (none: the renderer's own)
//   blend-shape weights one per blend shape of the mesh, 0..100 (set values
//                       are clamped into that range; unset ones read 0)
//
// A blend-shape index outside the mesh's shapes or a name it does not have
// is logged (once per renderer and index or name) and ignored; reads give 0.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  static constexpr float kMaxBlendShapeWeight = 100.0f;

  // ---- editor-set fields ----
  Ref<Mesh> sharedMesh;  // "mesh"
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;

  int blendShapeCount() const;
  // -1 (logged) when the mesh has no shape of that name.
  int blendShapeIndex(std::string_view shapeName) const;
  float getBlendShapeWeight(int index) const;
  void setBlendShapeWeight(int index, float weight);
  float getBlendShapeWeight(std::string_view shapeName) const;
  void setBlendShapeWeight(std::string_view shapeName, float weight);
  // Index by index; may be shorter than the shape count.
  const std::vector<float>& blendShapeWeights() const { return weights_; }
  void setBlendShapeWeights(std::vector<float> weights);

  // The mesh's box unless set; in the root bone's space.
  Bounds localBounds() const;
  void setLocalBounds(const Bounds& bounds);

  Bounds bounds() const override;

 private:
  bool validIndex(int index) const;
  void reportOnce(const std::string& key, const std::string& message) const;

  std::vector<float> weights_;
  Bounds localBounds_;
  bool hasLocalBounds_ = false;
  mutable std::set<std::string> reported_;
};

}  // namespace engine
