#pragma once
// Counts how much of a paint texture one channel covers, for painting tasks.
//
//   texture    the painted texture (a Texture2D; none counts nothing)
//   channel    0 red, 1 green, 2 blue, 3 alpha
//   threshold  a pixel counts as painted when its channel value is above it (0..1)
//
// count() is the number of painted pixels, ratio() that number over all the
// texture's pixels (0 without a texture). Cost: one pass over the pixels, only
// after the texture (its revision()) or the settings changed.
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
  void recountWhenChanged();

  // What the last count was taken of.
  const Texture2D* countedTexture_ = nullptr;
  unsigned countedRevision_ = 0;
  int countedChannel_ = -1;
  float countedThreshold_ = 0.0f;
  int count_ = 0;
  int pixels_ = 0;
};

}  // namespace engine
