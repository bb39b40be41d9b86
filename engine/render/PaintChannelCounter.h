#pragma once
// Counts how much of a paint texture one channel covers, for painting tasks.
//
//   texture    the painted texture (a Texture2D; none counts nothing)
//   channel    0 red, 1 green, 2 blue, 3 alpha
//   threshold  a pixel counts as painted when its channel value is above it (0..1)
//
// count() is the number of painted pixels, ratio() that number over all the
// texture's pixels (0 without a texture). Both read the texture at most once a
// frame: the first call of a frame counts, later calls of that frame reuse it.
// Cost: one pass over the pixels.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture2D;

class PaintChannelCounter : public Component {
 public:
  Ref<Texture2D> texture;
  int channel = 0;
  float threshold = 0.5f;

  int count();
  float ratio();

 private:
  void recountOncePerFrame();

  long countedFrame_ = -1;
  int count_ = 0;
  int pixels_ = 0;
};

}  // namespace engine
