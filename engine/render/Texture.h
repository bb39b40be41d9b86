#pragma once
// Base of the image assets a material can sample: 2D textures and render
// textures. Sizes are in pixels; pixel (0, 0) is the bottom-left corner.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Texture : public Object {
 public:
  std::string name;

  virtual int width() const = 0;
  virtual int height() const = 0;
};

}  // namespace engine
