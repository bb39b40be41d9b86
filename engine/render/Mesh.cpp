/*
 * Edits and checks triangle-mesh geometry held in separate arrays that need not agree while they
 * are being filled. setTriangles and addBlendShapeFrame measure their input against the vertices
 * present at that moment, so the vertices have to go in first. The whole-array setters take what
 * they are given, and onActivate runs validationError over the finished result. Edits here to
 * vertices, indices, normals or blend shapes raise revision_; recalculating the bounds alone does
 * not.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

// Going through the setters matters: loading "vertices" also computes the bounds, and an empty
// "subMeshes" still leaves one list.
const TypeRegistration<Mesh, Asset> registration("Mesh", [](auto& t) {
  t.field("name", &Mesh::name)
      .property("vertices", &Mesh::vertices, &Mesh::setVertices)
      .property("normals", &Mesh::normals, &Mesh::setNormals)
      .property("uv", &Mesh::uv, &Mesh::setUv)
      .property("subMeshes", &Mesh::subMeshes, &Mesh::setSubMeshes)
      .property("blendShapes", &Mesh::blendShapes, &Mesh::setBlendShapes)
      .property("bindposes", &Mesh::bindposes, &Mesh::setBindposes)
      .property("boneWeights", &Mesh::boneWeights, &Mesh::setBoneWeights);
});

const std::vector<int> kNoTriangles;
const std::string kNoName;

}  // namespace

// Members are assigned directly instead of through the setters, so a box given by setBounds
// survives and inconsistent arrays are carried over unchecked. The copy's revision starts at 0, so
// revisions are comparable only within one mesh object.
std::unique_ptr<Mesh> Mesh::copy(std::string copyName) const {
  auto out = std::make_unique<Mesh>(std::move(copyName));
  out->vertices_ = vertices_;
  out->normals_ = normals_;
  out->uv_ = uv_;
  out->subMeshes_ = subMeshes_;
  out->bounds_ = bounds_;
  out->blendShapes_ = blendShapes_;
  out->bindposes_ = bindposes_;
  out->boneWeights_ = boneWeights_;
  return out;
}

// Replaces any box given by setBounds. Indices, normals and the other per-vertex arrays stay as
// they were, so a shorter array can leave them out of step until they are set again.
void Mesh::setVertices(std::vector<Vec3> vertices) {
  vertices_ = std::move(vertices);
  ++revision_;
  recalculateBounds();
}

void Mesh::setSubMeshCount(int count) {
  // The clamp comes before the cast, since a negative count would turn into a huge size_t. A count
  // of 0 keeps one list.
  subMeshes_.resize(static_cast<size_t>(std::max(count, 1)));
  ++revision_;
}

// Gives the first problem found; an empty list passes. With 4 vertices the valid indices are 0 to
// 3, so index 4 is reported.
std::optional<std::string> Mesh::trianglesError(const std::vector<int>& indices) const {
  if (indices.size() % 3 != 0)
    return std::to_string(indices.size()) + " indices do not make whole triangles";
  for (int index : indices)
    if (index < 0 || index >= vertexCount())
      return "index " + std::to_string(index) + " is outside the " + std::to_string(vertexCount()) + " vertices";
  return std::nullopt;
}

void Mesh::setTriangles(std::vector<int> indices, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Log::error("Mesh \"" + name + "\": sub-mesh " + std::to_string(subMesh) + " does not exist (" +
               std::to_string(subMeshCount()) + " sub-meshes)");
    return;
  }
  // The list is checked before it is stored, so a refusal leaves the old triangles and the
  // revision untouched.
  if (auto error = trianglesError(indices)) {
    Log::error("Mesh \"" + name + "\": triangles refused: " + *error);
    return;
  }
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(indices);
  ++revision_;
}

const std::vector<int>& Mesh::getTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return kNoTriangles;
  return subMeshes_[static_cast<size_t>(subMesh)];
}

// The lists are joined without offsets because the sub-meshes all index the same vertex array.
std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

void Mesh::setSubMeshes(std::vector<std::vector<int>> subMeshes) {
  subMeshes_ = std::move(subMeshes);
  // setTriangles defaults to sub-mesh 0, which must therefore exist.
  if (subMeshes_.empty()) subMeshes_.emplace_back();
  ++revision_;
}

void Mesh::recalculateBounds() {
  // front() below needs at least one vertex.
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  Vec3 low = vertices_.front();
  Vec3 high = low;
  for (const Vec3& v : vertices_) {
    low = math::min(low, v);
    high = math::max(high, v);
  }
  bounds_.setMinMax(low, high);
}

// The cross product's length is twice the triangle's area, so adding the faces before normalising
// weights them by area. Corners (0,0,0), (0,1,0), (1,0,0) add (0,0,-1) to each of their three
// sums.
void Mesh::recalculateNormals() {
  std::vector<Vec3> sums(vertices_.size(), Vec3(0.0f));
  for (const auto& list : subMeshes_)
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
      const int a = list[i], b = list[i + 1], c = list[i + 2];
      // setSubMeshes stores lists unchecked, and setVertices can shrink the array under existing
      // ones, so indices are tested again before use.
      if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= vertexCount()) continue;
      // Clockwise triangles face the viewer in this left-handed frame.
      const Vec3 face = math::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      sums[a] += face;
      sums[b] += face;
      sums[c] += face;
    }
  for (Vec3& n : sums) n = math::normalized(n);
  normals_ = std::move(sums);
  ++revision_;
}

// Bind poses stay; they are counted per bone, so an empty vertex array does not contradict them.
void Mesh::clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  subMeshes_.assign(1, {});
  blendShapes_.clear();
  boneWeights_.clear();
  bounds_ = Bounds();
  ++revision_;
}

const std::string& Mesh::getBlendShapeName(int shape) const {
  if (shape < 0 || shape >= blendShapeCount()) return kNoName;
  return blendShapes_[static_cast<size_t>(shape)].name;
}

// Names are compared exactly; among duplicates the first shape wins.
int Mesh::getBlendShapeIndex(std::string_view shapeName) const {
  for (size_t i = 0; i < blendShapes_.size(); ++i)
    if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
  return -1;
}

int Mesh::getBlendShapeFrameCount(int shape) const {
  if (shape < 0 || shape >= blendShapeCount()) return 0;
  return static_cast<int>(blendShapes_[static_cast<size_t>(shape)].frames.size());
}

float Mesh::getBlendShapeFrameWeight(int shape, int frame) const {
  // This also covers a bad shape index: its frame count is 0, so no frame number passes.
  if (frame < 0 || frame >= getBlendShapeFrameCount(shape)) return 0.0f;
  return blendShapes_[static_cast<size_t>(shape)].frames[static_cast<size_t>(frame)].weight;
}

void Mesh::addBlendShapeFrame(const std::string& shapeName, float weight, std::vector<Vec3> deltaVertices,
                              std::vector<Vec3> deltaNormals) {
  const std::string refused = "Mesh \"" + name + "\": blend shape \"" + shapeName + "\" frame refused: ";
  // Both checks run before a shape is created, so a refused frame does not leave an empty shape
  // behind.
  if (deltaVertices.size() != vertices_.size() || (!deltaNormals.empty() && deltaNormals.size() != vertices_.size())) {
    Log::error(refused + "the deltas do not match the " + std::to_string(vertices_.size()) + " vertices");
    return;
  }
  int index = getBlendShapeIndex(shapeName);
  // A new or frameless shape takes its first frame without a weight comparison, and back() is not
  // called on an empty list. After a frame at 50, another 50 is refused and 100 is accepted.
  if (index >= 0 && !blendShapes_[static_cast<size_t>(index)].frames.empty() &&
      weight <= blendShapes_[static_cast<size_t>(index)].frames.back().weight) {
    Log::error(refused + "its weight must be above the last frame's");
    return;
  }
  if (index < 0) {
    blendShapes_.push_back(BlendShape{shapeName, {}});
    index = blendShapeCount() - 1;
  }
  blendShapes_[static_cast<size_t>(index)].frames.push_back(
      BlendShapeFrame{weight, std::move(deltaVertices), std::move(deltaNormals)});
  ++revision_;
}

void Mesh::onActivate() {
  if (auto error = validationError()) Log::error("Mesh \"" + name + "\": " + *error);
}

// Returns only the first inconsistency. Empty normals, uvs or bone weights count as absent, not as
// a mismatch.
std::optional<std::string> Mesh::validationError() const {
  const size_t n = vertices_.size();
  if (!normals_.empty() && normals_.size() != n)
    return std::to_string(normals_.size()) + " normals for " + std::to_string(n) + " vertices";
  if (!uv_.empty() && uv_.size() != n) return std::to_string(uv_.size()) + " uvs for " + std::to_string(n) + " vertices";
  if (!boneWeights_.empty() && boneWeights_.size() != n)
    return std::to_string(boneWeights_.size()) + " bone weights for " + std::to_string(n) + " vertices";
  for (size_t s = 0; s < subMeshes_.size(); ++s)
    if (auto error = trianglesError(subMeshes_[s])) return "sub-mesh " + std::to_string(s) + ": " + *error;
  for (const BlendShape& shape : blendShapes_) {
    // Starting at minus infinity lets the first frame have any finite weight. Weights 0, 50, 50
    // fail at the third frame.
    float lastWeight = -std::numeric_limits<float>::infinity();
    for (const BlendShapeFrame& frame : shape.frames) {
      if (frame.deltaVertices.size() != n || (!frame.deltaNormals.empty() && frame.deltaNormals.size() != n))
        return "blend shape \"" + shape.name + "\": the deltas do not match the " + std::to_string(n) + " vertices";
      if (frame.weight <= lastWeight) return "blend shape \"" + shape.name + "\": frame weights must rise";
      lastWeight = frame.weight;
    }
  }
  return std::nullopt;
}

}  // namespace engine
