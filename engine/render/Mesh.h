#pragma once
// Triangle mesh data: vertices with normals and texture coordinates, one or
// more sub-meshes (index lists of triangles, each drawn with the renderer's
// material of the same index), blend shapes and the skinning data (bind
// poses and per-vertex bone weights). Positions are in the mesh's own
// space; `bounds` is the box of the vertices in that space.
//
// Building one in code:
//   auto mesh = std::make_unique<Mesh>("Road");
//   mesh->setVertices(points);          // recalculates the bounds
//   mesh->setNormals(normals);
//   mesh->setUv(uvs);
//   mesh->setSubMeshCount(2);
//   mesh->setTriangles(top, 0);
//   mesh->setTriangles(bottom, 1);
//
// A triangle list with an index outside the vertices, or a length that is not
// a multiple of 3, is refused with a logged error. Content can give the
// arrays in any order, so a loaded mesh is checked as a whole once loaded
// (`validationError`, logged); users of the triangles skip bad indices.
//
// Content: an asset file ({"asset": "Mesh", "fields": {...}}) with the fields
//   {"name": "Face", "vertices": [[0, 0, 0], ...], "normals": [...], "uv": [[0, 0], ...],
//    "subMeshes": [[0, 1, 2, ...], [...]],
//    "blendShapes": [{"name": "Smile", "frames": [{"weight": 100, "deltaVertices": [...],
//                                                  "deltaNormals": [...]}]}],
//    "bindposes": [[16 numbers], ...],
//    "boneWeights": [{"boneIndex": [0, 1, 0, 0], "weight": [0.7, 0.3, 0, 0]}, ...]}
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/FieldCodec.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

namespace engine {

struct BlendShapeFrame {
  float weight = 100.0f;  // the shape weight (0..100) at which the deltas apply in full
  std::vector<Vec3> deltaVertices;  // one per vertex
  std::vector<Vec3> deltaNormals;   // one per vertex, or empty

  static void describe(RecordBuilder<BlendShapeFrame>& r) {
    r.field("weight", &BlendShapeFrame::weight)
        .field("deltaVertices", &BlendShapeFrame::deltaVertices)
        .field("deltaNormals", &BlendShapeFrame::deltaNormals);
  }
};

struct BlendShape {
  std::string name;
  std::vector<BlendShapeFrame> frames;  // by rising weight

  static void describe(RecordBuilder<BlendShape>& r) {
    r.field("name", &BlendShape::name).field("frames", &BlendShape::frames);
  }
};

// Up to four bones pulling on one vertex; the weights add up to 1.
struct BoneWeight {
  std::array<int, 4> boneIndex{0, 0, 0, 0};
  std::array<float, 4> weight{0.0f, 0.0f, 0.0f, 0.0f};

  static void describe(RecordBuilder<BoneWeight>& r) {
    r.field("boneIndex", &BoneWeight::boneIndex).field("weight", &BoneWeight::weight);
  }
};

class Mesh : public Asset {
 public:
  std::string name;

  Mesh() = default;
  explicit Mesh(std::string name) : name(std::move(name)) {}

  // Every array, blend shape and the bounds, under another name.
  std::unique_ptr<Mesh> copy(std::string name) const;

  const std::vector<Vec3>& vertices() const { return vertices_; }
  void setVertices(std::vector<Vec3> vertices);  // recalculates the bounds
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vec3>& normals() const { return normals_; }
  void setNormals(std::vector<Vec3> normals) {
    normals_ = std::move(normals);
    ++revision_;
  }
  const std::vector<Vec2>& uv() const { return uv_; }
  void setUv(std::vector<Vec2> uv) {
    uv_ = std::move(uv);
    ++revision_;
  }

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // Keeps the lists below the count; new ones start empty. At least 1.
  void setSubMeshCount(int count);
  // Sub-mesh `subMesh` (0..count-1) gets `indices`; refused with a logged
  // error when an index is outside the vertices or the length is not a
  // multiple of 3.
  void setTriangles(std::vector<int> indices, int subMesh = 0);
  // Empty for a sub-mesh that does not exist.
  const std::vector<int>& getTriangles(int subMesh) const;
  // Every sub-mesh's indices, in sub-mesh order.
  std::vector<int> triangles() const;
  const std::vector<std::vector<int>>& subMeshes() const { return subMeshes_; }
  void setSubMeshes(std::vector<std::vector<int>> subMeshes);

  const Bounds& bounds() const { return bounds_; }
  void setBounds(const Bounds& bounds) { bounds_ = bounds; }
  // The box of every vertex (the point at the origin without vertices).
  void recalculateBounds();
  // Area-weighted face normals averaged per vertex; triangles with an index
  // outside the vertices are skipped.
  void recalculateNormals();

  // Removes vertices, normals, uvs, triangles and blend shapes; one empty
  // sub-mesh stays.
  void clear();

  // ---- blend shapes ----
  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  // Empty text for an index out of range.
  const std::string& getBlendShapeName(int shape) const;
  // -1 when no shape has the name.
  int getBlendShapeIndex(std::string_view shapeName) const;
  int getBlendShapeFrameCount(int shape) const;
  float getBlendShapeFrameWeight(int shape, int frame) const;
  // Adds a frame to the shape of that name (a new shape at the end when
  // there is none). Refused with a logged error when the delta counts do not
  // match the vertices or the weight is not above the shape's last frame.
  void addBlendShapeFrame(const std::string& shapeName, float weight, std::vector<Vec3> deltaVertices,
                          std::vector<Vec3> deltaNormals = {});
  const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
  void setBlendShapes(std::vector<BlendShape> shapes) {
    blendShapes_ = std::move(shapes);
    ++revision_;
  }
  void clearBlendShapes() {
    blendShapes_.clear();
    ++revision_;
  }

  // ---- skinning ----
  // One per bone of a skinned renderer: the inverse of the bone's
  // placement relative to the mesh when it was bound.
  const std::vector<Mat4>& bindposes() const { return bindposes_; }
  void setBindposes(std::vector<Mat4> bindposes) { bindposes_ = std::move(bindposes); }
  const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
  void setBoneWeights(std::vector<BoneWeight> weights) {
    boneWeights_ = std::move(weights);
    ++revision_;
  }

  // What is inconsistent (array lengths, indices, blend-shape deltas), or
  // none for a sound mesh.
  std::optional<std::string> validationError() const;

  // Rises with every change of the geometry, so a drawing backend knows when
  // its uploaded copy is out of date.
  unsigned revision() const { return revision_; }

  // After a content load: logs what `validationError` finds.
  void onActivate() override;

 private:
  std::optional<std::string> trianglesError(const std::vector<int>& indices) const;

  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uv_;
  std::vector<std::vector<int>> subMeshes_{{}};
  Bounds bounds_;
  std::vector<BlendShape> blendShapes_;
  std::vector<Mat4> bindposes_;
  std::vector<BoneWeight> boneWeights_;
  unsigned revision_ = 0;
};

}  // namespace engine
