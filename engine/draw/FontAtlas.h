#pragma once
// Glyphs of the text font rasterised by FreeType and kept in one 8-bit
// atlas texture, keyed by character, pixel size and weight. The font is
// DejaVu Sans (and its bold) from the system's font folder (Debian's
// fonts-dejavu-core); without it texts are not drawn and that is logged once
// (without the bold, bold text is drawn regular). A full atlas starts again
// empty; glyphs placed earlier in that frame may then show wrong until the
// next frame (it takes thousands of sizes and characters to fill it).
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/math/Types.h"

namespace engine {

struct Glyph {
  Vec2 size{0.0f};     // pixels
  Vec2 bearing{0.0f};  // from the pen on the baseline to the bitmap's top-left, y up
  float advance = 0.0f;  // pixels
  Vec2 uvMin{0.0f};
  Vec2 uvMax{0.0f};
};

class FontAtlas {
 public:
  static constexpr int kSize = 1024;
  static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  bool loaded() const { return faces_[0] != nullptr; }
  // Null when the font is missing.
  const Glyph* glyph(std::uint32_t codePoint, int pixelSize, bool bold);
  unsigned texture() const { return texture_; }

 private:
  void reset();

  void* library_ = nullptr;
  void* faces_[2] = {nullptr, nullptr};  // regular, bold
  int currentSizes_[2] = {0, 0};
  unsigned texture_ = 0;
  int penX_ = 0, penY_ = 0, rowHeight_ = 0;
  std::map<std::tuple<std::uint32_t, int, bool>, Glyph> glyphs_;
};

}  // namespace engine
