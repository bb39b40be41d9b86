#pragma once
// Vertices and triangle indices on the GPU, in the one vertex layout every
// program here reads. Static meshes upload once; streamed geometry (skinned
// meshes, lines, particles, canvas batches) is refilled before each draw.
#include <cstdint>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

struct DrawVertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 0.0f, -1.0f};
  Vec2 uv{0.0f};
  Color color = Color::white;
};

class GlGeometry {
 public:
  GlGeometry();
  ~GlGeometry();
  GlGeometry(const GlGeometry&) = delete;
  GlGeometry& operator=(const GlGeometry&) = delete;

  void upload(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices, bool streamed);
  // Triangles from `first` index on; counts one draw call.
  void draw(int first, int count) const;

  // Draw calls since the counter was last reset (all geometry together).
  static int drawCalls() { return drawCalls_; }
  static void resetDrawCalls() { drawCalls_ = 0; }

 private:
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  static inline int drawCalls_ = 0;
};

}  // namespace engine
