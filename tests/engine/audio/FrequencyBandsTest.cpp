/*
 * Checks the 256 spectrum bins a source reports, the low-pass filter that weakens the high ones
 * and the analyser that turns them into band values for listeners. The fixture's source is already
 * playing when a test body begins, so bins can be read without stepping a frame. As long as no
 * frame runs, the playback time stands still, and two readings differ just by what the test
 * changed between them. The analyser, in contrast, does its work during frames.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioFrequencyAnalyzer.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class SpectrumTest : public testing::WorldTest {
 protected:
  SpectrumTest() : song("UpliftingDanceElectro", 120.0f) {
    SceneObject& o = makeObject("Music");
    o.setActive(false);
    source = o.addComponent<AudioSource>();
    source->clip = &song;
    o.setActive(true);  // plays on activation
  }
  std::array<float, 256> spectrum() const {
    std::array<float, 256> bins{};
    source->getSpectrumData(bins);
    return bins;
  }

  AudioClip song;
  AudioSource* source;
};

TEST_F(SpectrumTest, TheSameClipAndTimeGiveTheSameSpectrum) {
  source->setTime(10.0f);
  const auto first = spectrum();
  const auto again = spectrum();
  EXPECT_EQ(first, again);
  EXPECT_GT(first[0], 0.0f);
  source->setTime(10.5f);
  EXPECT_NE(spectrum(), first);

  SceneObject& other = makeObject("Other");
  auto* twin = other.addComponent<AudioSource>();
  twin->clip = &song;
  twin->play();
  // Set after play(), which would rewind to 0. A separate source with equal clip and time gives
  // equal bins, so the spectrum doesn't depend on which source is asked.
  twin->setTime(10.0f);
  std::array<float, 256> twinBins{};
  twin->getSpectrumData(twinBins);
  EXPECT_EQ(twinBins, first);
}

TEST_F(SpectrumTest, SilentWhenNotPlayingOrMuted) {
  const std::array<float, 256> silence{};
  source->pause();
  EXPECT_EQ(spectrum(), silence);
  source->resume();
  source->mute = true;
  EXPECT_EQ(spectrum(), silence);
  source->mute = false;
  // Volume scales the bins in proportion: each bin at 0.5 is half of the same bin at 1.
  source->setVolume(0.5f);
  const auto half = spectrum();
  source->setVolume(1.0f);
  const auto full = spectrum();
  for (size_t k = 0; k < full.size(); ++k) EXPECT_FLOAT_EQ(half[k] * 2.0f, full[k]);
}

TEST_F(SpectrumTest, TheLowPassFilterMufflesTheHighBins) {
  const auto open = spectrum();
  // The filter works by sitting on the same object as the source; switched off, it leaves the bins
  // exactly as they were.
  auto* filter = source->object().addComponent<AudioLowPassFilter>();
  filter->cutoffFrequency = 2000.0f;
  const auto muffled = spectrum();
  // Bins are 86 Hz wide: bin 2 sits far below 2 kHz, bin 200 (17 kHz) far above.
  EXPECT_NEAR(muffled[2] / open[2], 1.0f, 0.001f);
  EXPECT_LT(muffled[200] / open[200], 0.02f);
  filter->enabled = false;
  EXPECT_EQ(spectrum(), open);
}

TEST(AudioLowPassFilterTest, GainOfASecondOrderLowPass) {
  AudioLowPassFilter filter;
  filter.cutoffFrequency = 1000.0f;
  // The gains follow 1 / sqrt(1 + (f / cutoff)^4): at twice the cut-off 1 / sqrt(17) = 0.2425, at
  // the cut-off itself 1 / sqrt(2) = 0.7071.
  const std::pair<float, float> cases[] = {{10.0f, 1.0f}, {1000.0f, 0.70710678f}, {2000.0f, 0.24253563f},
                                           {4000.0f, 0.06237828f}};
  for (auto [frequency, gain] : cases) EXPECT_NEAR(filter.gainAt(frequency), gain, 1e-5f) << frequency;
  filter.cutoffFrequency = 0.0f;  // used as the lowest cut-off, 10 Hz
  EXPECT_NEAR(filter.gainAt(10.0f), 0.70710678f, 1e-5f);
}

TEST_F(SpectrumTest, TheAnalyserHandsBandValuesToItsListenersEveryFrame) {
  SceneObject& bars = makeObject("Bars");
  bars.setActive(false);
  auto* analyzer = bars.addComponent<AudioFrequencyAnalyzer>();
  analyzer->source = source;
  analyzer->bandCount = 4;
  analyzer->multiplier = 10.0f;
  // Fewer listener slots than bands is allowed. Slot 1 hears band 1, one value a frame, so three
  // frames give three values.
  analyzer->bandListeners.resize(2);
  std::vector<float> heard;
  analyzer->bandListeners[1].add([&](float v) { heard.push_back(v); });
  bars.setActive(true);
  stepFrames(3);
  ASSERT_EQ(analyzer->bands().size(), 4u);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(heard.back(), analyzer->bands()[1]);
  EXPECT_GT(analyzer->bands()[0], analyzer->bands()[3]);  // music is louder low down

  source->stop();
  // A stopped source still yields a frame of zero bands, and this is the fourth value heard. Once
  // the object is off, two more frames add none.
  stepFrames(1);
  for (float band : analyzer->bands()) EXPECT_EQ(band, 0.0f);
  bars.setActive(false);
  stepFrames(2);
  EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
}  // namespace engine
