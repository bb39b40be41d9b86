#pragma once
// Small layout textures drawn as text: rows top first, one character a
// pixel. '.' is transparent; every other character is a colour of `legend`.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace vandoly::testing {

inline std::unique_ptr<engine::Texture2D> layoutImage(const std::vector<std::string>& rows,
                                                      const std::map<char, engine::Color>& legend) {
  const int height = static_cast<int>(rows.size());
  const int width = height ? static_cast<int>(rows[0].size()) : 0;
  auto texture = std::make_unique<engine::Texture2D>(width, height);
  for (int r = 0; r < height; ++r) {
    for (int x = 0; x < width; ++x) {
      const char c = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
      if (c != '.') texture->setPixel(x, height - 1 - r, legend.at(c));
    }
  }
  return texture;
}

}  // namespace vandoly::testing
