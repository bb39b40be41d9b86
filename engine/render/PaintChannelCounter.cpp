/*
 * Answers both queries from one cached pixel count, retaken only when the texture, its revision,
 * the channel or the threshold differs from the last count's.
 */
#include "engine/render/PaintChannelCounter.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture2D.h"

namespace engine {

int PaintChannelCounter::count() {
  recountWhenChanged();
  return count_;
}

float PaintChannelCounter::ratio() {
  recountWhenChanged();
  return pixels_ > 0 ? static_cast<float>(count_) / static_cast<float>(pixels_) : 0.0f;
}

void PaintChannelCounter::recountWhenChanged() {
  const Texture2D* t = texture.get();
  const unsigned revision = t ? t->revision() : 0;
  if (t == countedTexture_ && revision == countedRevision_ && channel == countedChannel_ &&
      threshold == countedThreshold_)
    return;
  countedTexture_ = t;
  countedRevision_ = revision;
  countedChannel_ = channel;
  countedThreshold_ = threshold;
  // Reset before the null check, so a removed texture reads as 0 and ratio() skips its division.
  count_ = pixels_ = 0;
  if (!t) return;
  float Color::*const channels[] = {&Color::r, &Color::g, &Color::b, &Color::a};
  // Channels outside 0..3 are clamped: -1 reads red, 7 reads alpha.
  float Color::*const value = channels[std::clamp(channel, 0, 3)];
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x)
      if (t->getPixel(x, y).*value > threshold) ++count_;
  // With 4 of 4 x 4 pixels above the threshold, ratio() gives 0.25.
  pixels_ = t->width() * t->height();
}

namespace {
const TypeRegistration<PaintChannelCounter, Component> registration("PaintChannelCounter", [](auto& t) {
  t.field("texture", &PaintChannelCounter::texture)
      .field("channel", &PaintChannelCounter::channel)
      .field("threshold", &PaintChannelCounter::threshold);
});
}  // namespace

}  // namespace engine
