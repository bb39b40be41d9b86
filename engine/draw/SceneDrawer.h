#pragma once
// Draws what one camera sees of the 3D scene into the bound target: the
// live, enabled renderers on layers of its culling mask whose boxes touch its
// view; opaque ones (render queue up to 2500) first, nearest first, then the
// transparent ones farthest first, then particles. Meshes are lit by the
// main light (the brightest enabled directional light) and the ambient
// light, with the scene's fog; lines, trails and particles are flat strips
// and quads facing the camera, coloured by their gradients and materials.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/draw/GlGeometry.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

class Camera;
struct GlPrograms;
class GlTextures;
class Material;
class Mesh;
class ParticleSystem;
class RenderSystem;
class Renderer;

class SceneDrawer {
 public:
  static constexpr int kTransparentQueue = 2500;  // queues above it are drawn blended, back to front

  SceneDrawer(GlPrograms& programs, GlTextures& textures);

  void draw(const Camera& camera, RenderSystem& system);
  // Drops uploads of destroyed meshes.
  void collect();

 private:
  struct Item {
    Renderer* renderer = nullptr;
    int subMesh = 0;
    Material* material = nullptr;
    int queue = 0;
    float distance = 0.0f;
  };
  struct Upload {
    Ref<Mesh> source;
    unsigned revision = 0;
    GlGeometry geometry;
    std::vector<std::pair<int, int>> subMeshes;  // first index, count
  };

  void collectItems(const Camera& camera, RenderSystem& system);
  void setFrameUniforms(RenderSystem& system);
  void drawItem(const Item& item);
  // Applies the material's blending and uniforms; false when it cannot draw.
  void useMaterial(const Material* material, bool forLit);
  void drawMesh(const Item& item, const Mesh& mesh, const Mat4& model, bool skinned);
  void drawStrip(const Item& item);
  void drawParticles(const ParticleSystem& system);
  Upload& upload(const Mesh& mesh);
  void stream(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices);
  // Draws vertices_ and indices_ with vertex colours, blended, facing both ways.
  void drawFlat();

  GlPrograms& programs_;
  GlTextures& textures_;
  Mat4 viewProjection_{1.0f};
  Vec3 eye_{0.0f};
  Vec3 cameraRight_{1.0f, 0.0f, 0.0f};
  Vec3 cameraUp_{0.0f, 1.0f, 0.0f};
  std::vector<Item> items_;
  std::unordered_map<const Mesh*, Upload> uploads_;
  GlGeometry stream_;
  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<std::uint32_t> subMeshIndices_;
};

}  // namespace engine
