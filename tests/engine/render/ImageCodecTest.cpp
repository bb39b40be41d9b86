/*
 * Runs images through the PNG and JPEG codec and compares the pixels, the size or the refusal that
 * comes out. Stored files are decoded against stored pixel dumps, while generated images are
 * encoded and decoded again, in memory and by way of a file on disk. Damaged or oversized input
 * has to come back as an empty result with a reason in the error string. The last test reaches the
 * same decoder through the texture class, where a refusal becomes an exception and the pixel limit
 * is a static value shared by the whole process.
 */
#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/content/ContentError.h"
#include "engine/render/Texture2D.h"

namespace engine::image {
namespace {

// A file that cannot be opened records a failure but does not end the test: the caller gets an
// empty vector.
std::vector<std::uint8_t> fixture(const std::string& name) {
  std::ifstream in(std::string(VANDOLY_SOURCE_DIR) + "/tests/engine/render/images/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each file with the pixels the previous decoder gave for it (<name>.pixels).
TEST(ImageCodecTest, FilesDecodeToThePixelsTheyAlwaysGave) {
  struct Case {
    const char* file;
    int width, height, channels;
    int tolerance;  // JPEG decoders may round the inverse transform differently
  };
  const Case cases[] = {
      {"Palette.png", 4, 3, 4, 0},  // 4-bit palette with transparency
      {"Grey16.png", 3, 2, 1, 0},   // 16-bit grey: the high byte
      {"Gradient.jpg", 16, 16, 3, 2},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<Image> image = decode(fixture(c.file), kDefaultMaxPixels, error);
    ASSERT_TRUE(image) << c.file << ": " << error;
    EXPECT_EQ(image->width, c.width) << c.file;
    EXPECT_EQ(image->height, c.height) << c.file;
    ASSERT_EQ(image->channels, c.channels) << c.file;
    const std::vector<std::uint8_t> expected = fixture(std::string(c.file) + ".pixels");
    // Equal sizes must be certain before the loop, which indexes both buffers with one counter.
    ASSERT_EQ(image->bytes.size(), expected.size()) << c.file;
    int worst = 0;
    // Both bytes are promoted to int before the subtraction, so 10 against 12 gives -2 and counts
    // as 2 rather than wrapping round to 254.
    for (size_t i = 0; i < expected.size(); ++i) worst = std::max(worst, std::abs(image->bytes[i] - expected[i]));
    EXPECT_LE(worst, c.tolerance) << c.file;
  }
}

TEST(ImageCodecTest, EncodedImagesDecodeBack) {
  for (int channels = 1; channels <= 4; ++channels) {
    Image image{5, 3, channels, {}};
    // The cast keeps the low byte, so the pattern wraps: i = 16 gives 272, stored as 16. With four
    // channels, 60 bytes are written.
    for (int i = 0; i < 5 * 3 * channels; ++i) image.bytes.push_back(static_cast<std::uint8_t>(i * 17));
    std::string error;
    std::optional<Image> back = decode(encodePng(image), kDefaultMaxPixels, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->channels, channels);
    EXPECT_EQ(back->bytes, image.bytes);
  }
  // A 2 x 2 image with 3 channels needs 12 bytes and has 3, so the encoder returns nothing. The
  // JPEG case below has the right number of bytes but two channels, which that encoder refuses.
  EXPECT_TRUE(encodePng(Image{2, 2, 3, {1, 2, 3}}).empty());
  EXPECT_TRUE(encodeJpg(Image{1, 1, 2, {1, 2}}, 80).empty());
}

TEST(ImageCodecTest, SavePngWritesTheFileOrSaysWhy) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vandoly-image-codec-test.png";
  std::string error;
  Image image{1, 1, 4, {9, 8, 7, 6}};
  ASSERT_TRUE(savePng(image, file, error)) << error;
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::optional<Image> back = decode(bytes, kDefaultMaxPixels, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->bytes, image.bytes);
  std::filesystem::remove(file);
  // The folder does not exist, so the write fails, and the message has to contain the path that
  // was asked for.
  EXPECT_FALSE(savePng(image, "/no/such/folder/shot.png", error));
  EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos);
}

// Hostile files: each is refused with a reason, quickly and without a huge allocation.
TEST(ImageCodecTest, HostileFilesAreRefused) {
  // The fixture with its start-of-frame segment declaring another size.
  auto declaring = [](int width, int height) {
    std::vector<std::uint8_t> jpeg = fixture("Gradient.jpg");
    const std::uint8_t startOfFrame[] = {0xFF, 0xC0};
    const auto sof = std::search(jpeg.begin(), jpeg.end(), std::begin(startOfFrame), std::end(startOfFrame));
    EXPECT_NE(sof, jpeg.end());
    // Counted from the marker, height is at bytes 5 and 6 and width at 7 and 8, high byte first. A
    // height of 2049 is written as 8 and 1, since 8 * 256 + 1 = 2049.
    sof[5] = static_cast<std::uint8_t>(height >> 8), sof[6] = static_cast<std::uint8_t>(height);
    sof[7] = static_cast<std::uint8_t>(width >> 8), sof[8] = static_cast<std::uint8_t>(width);
    return jpeg;
  };
  std::vector<std::uint8_t> truncatedPng = encodePng(Image{64, 64, 3, std::vector<std::uint8_t>(64 * 64 * 3, 7)});
  truncatedPng.resize(truncatedPng.size() / 2);

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // 60000 x 2049 is 122940000 pixels, so it passes the check on a single side but exceeds the
  // pixel limit. The wider 65531 is refused by the side check, with another message.
  const Case cases[] = {
      {"code lengths summing past 256", {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0xA2, 0x00, 0xFF, 0xFF}, "JPEG: "},
      {"65531 x 2049 declared", declaring(65531, 2049), "JPEG: Maximum supported image dimension"},
      {"60000 x 2049 declared", declaring(60000, 2049), "60000 x 2049 pixels, more than the limit of 67108864"},
      {"PNG cut in half", truncatedPng, "PNG: "},
      {"no signature", {'G', 'I', 'F', '8'}, "neither a PNG nor a JPEG"},
      {"empty", {}, "empty"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(decode(c.bytes, kDefaultMaxPixels, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(ImageCodecTest, TextureRefusesAnImageAboveItsPixelLimitNamingTheFile) {
  const std::vector<std::uint8_t> png = encodePng(Image{40, 30, 3, std::vector<std::uint8_t>(40 * 30 * 3, 1)});
  // The limit is static, so it is put back at the end for the tests that run later in this
  // process.
  const std::int64_t kept = Texture2D::maxImagePixels;
  Texture2D::maxImagePixels = 40 * 30 - 1;
  try {
    Texture2D::decode(png, "content/Textures/Big.png");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.place().file, "content/Textures/Big.png");
    EXPECT_NE(std::string(e.what()).find("40 x 30 pixels, more than the limit of 1199"), std::string::npos) << e.what();
  }
  // The limit is inclusive: 1200 pixels are refused at 1199 and accepted at 1200.
  Texture2D::maxImagePixels = 40 * 30;
  EXPECT_EQ(Texture2D::decode(png, "Big.png")->width(), 40);
  Texture2D::maxImagePixels = kept;
}

}  // namespace
}  // namespace engine::image
