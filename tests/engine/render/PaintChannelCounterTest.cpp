/*
 * Paints single pixels of a small texture and checks how many a counter finds above its threshold
 * in one colour channel. Each count follows the texture and settings of that moment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/PaintChannelCounter.h"
#include "engine/render/Texture2D.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class PaintChannelCounterTest : public testing::WorldTest {
 protected:
  // The texture has 4 * 5 = 20 pixels, the divisor for ratio().
  PaintChannelCounterTest() : texture(std::make_unique<Texture2D>(4, 5)) {
    counter = makeObject("Canvas").addComponent<PaintChannelCounter>();
  }
  std::unique_ptr<Texture2D> texture;
  PaintChannelCounter* counter = nullptr;
};

TEST_F(PaintChannelCounterTest, CountsPixelsAboveTheThresholdOfItsChannel) {
  EXPECT_EQ(counter->count(), 0);
  EXPECT_FLOAT_EQ(counter->ratio(), 0.0f) << "no texture";
  texture->setPixel(0, 0, Color(1.0f, 0.0f, 0.0f, 1.0f));
  texture->setPixel(1, 0, Color(0.6f, 0.9f, 0.0f, 1.0f));
  texture->setPixel(2, 0, Color(0.4f, 0.0f, 0.0f, 1.0f));  // below the threshold
  counter->texture = texture.get();
  EXPECT_EQ(counter->count(), 2);
  EXPECT_FLOAT_EQ(counter->ratio(), 2.0f / 20.0f);
  // Channel 1 is green, where only the pixel with 0.9 passes.
  counter->channel = 1;
  EXPECT_EQ(counter->count(), 1);
}

TEST_F(PaintChannelCounterTest, SeesEveryPaintStrokeAtOnce) {
  counter->texture = texture.get();
  EXPECT_EQ(counter->count(), 0);
  texture->setPixel(3, 4, Color::red);
  EXPECT_EQ(counter->count(), 1);
  // The comparison is strict: a full red of 1.0 is not above a threshold of 1.0.
  counter->threshold = 1.0f;
  EXPECT_EQ(counter->count(), 0);
}

}  // namespace
}  // namespace engine
