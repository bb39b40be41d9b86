/*
 * Turns a mesh into drawable vertices on the CPU. restVertices fills the output from the mesh,
 * then deformedVertices adds the blend shapes and finally the bone poses. That order matters,
 * because the shape deltas are in mesh space while skinning moves the vertices to world space. The
 * output vector is overwritten on each call, so a caller can reuse its storage.
 */
#include "engine/draw/MeshDeformer.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// How much of each frame's deltas a weight takes: the frame below it
// scaled, or a blend of the two frames around it.
void addShape(const BlendShape& shape, float weight, std::vector<DrawVertex>& out) {
  // Frames must be in rising order of weight. With frames at 50 and 100, weight 25 adds half of
  // the first frame, 75 adds half of each, and 120 adds the last frame in full.
  const auto& frames = shape.frames;
  if (frames.empty() || weight == 0.0f) return;
  auto add = [&out](const BlendShapeFrame& frame, float share) {
    for (size_t i = 0; i < out.size() && i < frame.deltaVertices.size(); ++i) {
      out[i].position += frame.deltaVertices[i] * share;
      if (i < frame.deltaNormals.size()) out[i].normal += frame.deltaNormals[i] * share;
    }
  };
  // A lone frame is scaled without a limit: weight 150 on a frame at 100 adds 1.5 times its
  // deltas. A first frame at weight 0 or below cannot be divided by and is added whole.
  if (weight <= frames.front().weight || frames.size() == 1) {
    add(frames.front(), frames.front().weight > 0.0f ? weight / frames.front().weight : 1.0f);
    return;
  }
  for (size_t k = 0; k + 1 < frames.size(); ++k) {
    const float low = frames[k].weight, high = frames[k + 1].weight;
    if (weight <= high) {
      // Here low < weight <= high, since smaller weights were handled earlier, so the divisor is
      // above zero.
      const float t = (weight - low) / (high - low);
      add(frames[k], 1.0f - t);
      add(frames[k + 1], t);
      return;
    }
  }
  add(frames.back(), 1.0f);
}

}  // namespace

void restVertices(const Mesh& mesh, std::vector<DrawVertex>& out) {
  std::vector<Vec3> computed;
  const std::vector<Vec3>* normals = &mesh.normals();
  if (normals->size() != mesh.vertices().size()) {
    // Normals are recalculated on a copy because the mesh is const. They are then kept in
    // computed, which outlives the copy.
    auto copy = mesh.copy(mesh.name);
    copy->recalculateNormals();
    computed = copy->normals();
    normals = &computed;
  }
  const auto& positions = mesh.vertices();
  const auto& uv = mesh.uv();
  out.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    out[i] = DrawVertex{};
    out[i].position = positions[i];
    out[i].normal = (*normals)[i];
    if (i < uv.size()) out[i].uv = uv[i];
  }
}

bool deformedVertices(const SkinnedMeshRenderer& renderer, const Mesh& mesh, std::vector<DrawVertex>& out) {
  restVertices(mesh, out);
  const auto& weights = renderer.blendShapeWeights();
  const auto& shapes = mesh.blendShapes();
  for (size_t s = 0; s < shapes.size() && s < weights.size(); ++s) addShape(shapes[s], weights[s], out);

  const auto& boneWeights = mesh.boneWeights();
  const auto& bindposes = mesh.bindposes();
  // Without usable bones the blend shapes have still been applied, and the vertices stay in mesh
  // space.
  if (renderer.bones.empty() || boneWeights.size() != out.size()) return false;
  std::vector<Mat4> skin(renderer.bones.size(), Mat4(1.0f));
  for (size_t b = 0; b < renderer.bones.size(); ++b) {
    const Transform* bone = renderer.bones[b].get();
    const Mat4 bind = b < bindposes.size() ? bindposes[b] : Mat4(1.0f);
    // The bind pose takes a vertex from mesh space to the bone's space, and the bone's matrix
    // takes it on to the world. A missing bone is replaced by the renderer's own transform.
    skin[b] = bone ? bone->localToWorldMatrix() * bind : renderer.transform().localToWorldMatrix() * bind;
  }
  for (size_t i = 0; i < out.size(); ++i) {
    Mat4 blended(0.0f);
    float total = 0.0f;
    for (int k = 0; k < 4; ++k) {
      const int bone = boneWeights[i].boneIndex[static_cast<size_t>(k)];
      const float w = boneWeights[i].weight[static_cast<size_t>(k)];
      // Unused slots and indices outside the bone list are skipped and left out of total.
      if (w <= 0.0f || bone < 0 || static_cast<size_t>(bone) >= skin.size()) continue;
      blended += skin[static_cast<size_t>(bone)] * w;
      total += w;
    }
    // Dividing by total makes up for skipped or unnormalised weights: 0.5 and 0.25 act as 2/3 and
    // 1/3. A vertex with no usable weight follows the renderer, so it too ends up in world space
    // as the return value promises.
    if (total <= 0.0f) blended = renderer.transform().localToWorldMatrix();
    else blended /= total;
    out[i].position = Vec3(blended * Vec4(out[i].position, 1.0f));
    // The w of 0 keeps the translation out of the normal, and normalising undoes any scale.
    out[i].normal = math::normalized(Vec3(blended * Vec4(out[i].normal, 0.0f)));
  }
  return true;
}

}  // namespace engine
