/*
 * Keeps GL copies of engine textures and the framebuffers that stand behind render textures, each
 * made on first use and looked up by the texture's address. Every entry also holds a Ref to its
 * texture, and an entry is current only while that Ref still yields the address it is filed under.
 * collect drops the entries that fail this test. Deleting needs the GL context, so these objects
 * must be destroyed while it is current.
 */
#include "engine/draw/GlTextures.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

GlTarget::~GlTarget() { free(); }

void GlTarget::free() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
  // Zeroed names make a second free() harmless and force the next ensure to build anew.
  framebuffer_ = color_ = depthStencil_ = 0;
}

// With an unchanged size this returns at once and keeps the contents. Otherwise the old contents
// are lost and the new framebuffer is left bound; the viewport is not touched until bind() sets
// it.
void GlTarget::ensure(int width, int height) {
  if (framebuffer_ && width == width_ && height == height_) return;
  free();
  width_ = width;
  height_ = height;
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL's default minifying filter expects mipmaps. Only level 0 exists, so without this line the
  // texture would be incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depthStencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  // A new target starts transparent black, as an undrawn render texture reads.
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepth(1.0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

GlTextures::~GlTextures() {
  for (auto& [key, upload] : uploads_) glDeleteTextures(1, &upload.id);
}

unsigned GlTextures::texture(const Texture* texture) {
  if (!texture) return 0;
  if (auto* image = dynamic_cast<const Texture2D*>(texture)) return upload(*image);
  // Sampling a render texture that no camera has drawn yet creates its target, so it reads as
  // transparent black.
  if (auto* target = dynamic_cast<const RenderTexture*>(texture)) return this->target(*target).colorTexture();
  return 0;
}

unsigned GlTextures::upload(const Texture2D& texture) {
  // Tested before the map is touched, so an empty texture leaves no entry behind.
  if (texture.width() <= 0 || texture.height() <= 0) return 0;
  auto [entry, fresh] = uploads_.try_emplace(&texture);
  Upload& upload = entry->second;
  // The revision alone is not enough: a new texture may be allocated at the address of a destroyed
  // one and have the same revision. The Ref comparison tells them apart.
  if (!fresh && upload.source.get() == &texture && upload.revision == texture.revision()) return upload.id;
  // A repeated upload keeps its GL name, and glTexImage2D redefines the storage, so the size may
  // change between revisions.
  if (!upload.id) glGenTextures(1, &upload.id);
  upload.source = Ref<Texture2D>(const_cast<Texture2D*>(&texture));
  upload.revision = texture.revision();
  const std::vector<Color32> pixels = texture.getPixels32();
  glBindTexture(GL_TEXTURE_2D, upload.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows run from the bottom, as GL's texture rows do.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return upload.id;
}

// The entry is built in place, as GlTarget can be neither copied nor moved. Adding entries to an
// unordered_map does not move existing ones, so the returned reference holds until collect erases
// that entry.
GlTarget& GlTextures::target(const RenderTexture& texture) {
  auto [entry, fresh] = targets_.try_emplace(&texture);
  entry->second.source = Ref<RenderTexture>(const_cast<RenderTexture*>(&texture));
  entry->second.target.ensure(texture.width(), texture.height());
  return entry->second.target;
}

void GlTextures::collect() {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.source.get() == it->first) {
      ++it;
      continue;
    }
    // Upload has no destructor to free its GL texture, so it is deleted by hand before the erase.
    // Erased targets free theirs through ~GlTarget.
    glDeleteTextures(1, &it->second.id);
    it = uploads_.erase(it);
  }
  std::erase_if(targets_, [](const auto& entry) { return entry.second.source.get() != entry.first; });
}

}  // namespace engine
