#pragma once
// GPU copies of textures and the framebuffers cameras draw into. A
// Texture2D is uploaded again when its pixels change; a RenderTexture gets a
// framebuffer (8-bit RGBA colour, 24-bit depth with stencil) that follows its
// size. Entries whose texture was destroyed are dropped by `collect`.
#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {

class RenderTexture;
class Texture;
class Texture2D;

// A framebuffer with a colour texture and a depth-stencil buffer.
class GlTarget {
 public:
  GlTarget() = default;
  ~GlTarget();
  GlTarget(const GlTarget&) = delete;
  GlTarget& operator=(const GlTarget&) = delete;

  // Remakes the buffers when the size changed.
  void ensure(int width, int height);
  void bind() const;
  int width() const { return width_; }
  int height() const { return height_; }
  unsigned colorTexture() const { return color_; }
  unsigned framebuffer() const { return framebuffer_; }

 private:
  void free();

  int width_ = 0;
  int height_ = 0;
  unsigned framebuffer_ = 0;
  unsigned color_ = 0;
  unsigned depthStencil_ = 0;
};

class GlTextures {
 public:
  GlTextures() = default;
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  // The GL texture to sample for this texture (0 for none).
  unsigned texture(const Texture* texture);
  // The framebuffer of a render texture, at its size.
  GlTarget& target(const RenderTexture& texture);
  // Drops what belongs to destroyed textures.
  void collect();

 private:
  struct Upload {
    Ref<Texture2D> source;
    unsigned revision = 0;
    unsigned id = 0;
  };
  struct TargetEntry {
    Ref<RenderTexture> source;
    GlTarget target;
  };

  unsigned upload(const Texture2D& texture);

  std::unordered_map<const Texture2D*, Upload> uploads_;
  std::unordered_map<const RenderTexture*, TargetEntry> targets_;
};

}  // namespace engine
