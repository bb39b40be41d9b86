/*
 * Rasterises characters on demand and packs them into one texture in rows from left to right.
 * glyph looks in the map first, and on a miss renders with FreeType, finds room at the pen,
 * uploads the pixels and stores the measures. When no row is left, reset empties both map and
 * texture, so earlier Glyph pointers and texture coordinates stop being valid.
 */
#include "engine/draw/FontAtlas.h"

#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

FT_Face face(void* p) { return static_cast<FT_Face>(p); }

}  // namespace

FontAtlas::FontAtlas() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    Log::error("Text: FreeType could not start; texts are not drawn");
    return;
  }
  library_ = library;
  const char* files[2] = {kFontFile, kBoldFontFile};
  for (int i = 0; i < 2; ++i) {
    FT_Face loaded = nullptr;
    // A face that fails to open stays null. Only the regular one is required, and loaded tests
    // just that.
    if (FT_New_Face(library, files[i], 0, &loaded) == 0) faces_[i] = loaded;
  }
  if (!faces_[0]) {
    Log::error(std::string("Text: the font ") + kFontFile + " is missing (install fonts-dejavu-core); texts are not drawn");
    return;
  }
  glGenTextures(1, &texture_);
  reset();
}

FontAtlas::~FontAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
  // Faces go before the library, which would otherwise free them itself and leave these pointers
  // dangling.
  for (void* f : faces_)
    if (f) FT_Done_Face(face(f));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void FontAtlas::reset() {
  glyphs_.clear();
  penX_ = penY_ = rowHeight_ = 0;
  const std::vector<std::uint8_t> empty(static_cast<size_t>(kSize) * kSize, 0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const Glyph* FontAtlas::glyph(std::uint32_t codePoint, int pixelSize, bool bold) {
  if (!loaded()) return nullptr;
  const int weight = bold && faces_[1] ? 1 : 0;
  // Keyed by the weight really used, so without a bold face a bold request shares the regular
  // glyph.
  const auto key = std::make_tuple(codePoint, pixelSize, weight == 1);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
  FT_Face f = face(faces_[weight]);
  if (currentSizes_[weight] != pixelSize) {
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
    currentSizes_[weight] = pixelSize;
  }
  // The '?' used when loading fails is stored under the requested code point, so later requests
  // find it in the map.
  if (FT_Load_Char(f, codePoint, FT_LOAD_RENDER) != 0 && FT_Load_Char(f, '?', FT_LOAD_RENDER) != 0) return nullptr;
  const FT_Bitmap& bitmap = f->glyph->bitmap;
  const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
  // A bitmap too large for even an empty atlas is refused here, which also ensures that the retry
  // after reset succeeds in finding room.
  if (w + 1 > kSize || h + 1 > kSize) return nullptr;
  // The spare pixel keeps linear filtering from blending neighbours. With the pen at 1000, a glyph
  // 30 wide needs 1031 of 1024, so a new row starts below the tallest glyph of this one.
  if (penX_ + w + 1 > kSize) {
    penX_ = 0;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + h + 1 > kSize) {
    reset();
    return glyph(codePoint, pixelSize, bold);
  }
  Glyph g;
  g.size = Vec2(static_cast<float>(w), static_cast<float>(h));
  g.bearing = Vec2(static_cast<float>(f->glyph->bitmap_left), static_cast<float>(f->glyph->bitmap_top));
  // FreeType gives the advance in 64ths of a pixel: 640 means 10.
  g.advance = static_cast<float>(f->glyph->advance.x) / 64.0f;
  if (w > 0 && h > 0) {
    // FreeType's rows run downwards; the atlas keeps them so, and the quads
    // map the bitmap's top to uvMin.y.
    std::vector<std::uint8_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Copied row by row because FreeType's pitch can differ from the width, while the upload
    // expects tightly packed rows.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        rows[static_cast<size_t>(y * w + x)] = bitmap.buffer[y * bitmap.pitch + x];
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, rows.data());
  }
  g.uvMin = Vec2(static_cast<float>(penX_) / kSize, static_cast<float>(penY_) / kSize);
  g.uvMax = Vec2(static_cast<float>(penX_ + w) / kSize, static_cast<float>(penY_ + h) / kSize);
  penX_ += w + 1;
  rowHeight_ = std::max(rowHeight_, h);
  // Map entries keep their address as others are added, so the pointer holds until the next reset.
  return &glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
