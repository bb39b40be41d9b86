/*
 * Covers the path of pixels through textures: set and read in memory, laid out as raw bytes,
 * encoded to PNG or JPEG and decoded again, loaded through the content library, and copied back
 * from a render target. Pixels are addressed from the bottom left, row by row. Bad input is either
 * logged and ignored, reported by a false result, or thrown as a ContentError, depending on the
 * entry point.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/Near.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class TextureTest : public testing::WorldTest {
 protected:
  // A 3 x 2 image with a different colour in every pixel.
  static std::unique_ptr<Texture2D> pattern(TextureFormat format = TextureFormat::RGBA32) {
    // Red is 0, 0.5 or 1 by column and green 0 or 1 by row, so an image that comes back flipped or
    // shifted no longer compares equal.
    auto t = std::make_unique<Texture2D>(3, 2, format);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x)
        t->setPixel(x, y, Color(static_cast<float>(x) / 2.0f, static_cast<float>(y), 0.2f, 0.6f));
    return t;
  }
};

TEST_F(TextureTest, PixelsFromTheBottomLeftWithClampedReads) {
  Texture2D t(4, 3);
  EXPECT_EQ(t.getPixel(0, 0), Color::clear);
  t.setPixel(0, 0, Color::red);
  t.setPixel(3, 2, Color::blue);
  t.setPixel(4, 0, Color::green);   // outside: ignored
  t.setPixel(-1, 2, Color::green);  // outside: ignored
  EXPECT_EQ(t.getPixel(0, 0), Color::red);
  EXPECT_EQ(t.getPixel(3, 2), Color::blue);
  EXPECT_EQ(t.getPixel(9, 9), Color::blue);    // clamped to (3, 2)
  EXPECT_EQ(t.getPixel(-3, -1), Color::red);  // clamped to (0, 0)
  const std::vector<Color> all = t.getPixels();
  ASSERT_EQ(all.size(), 12u);
  // The index is y * width + x, so pixel (3, 2) of the 4 x 3 image is 2 * 4 + 3 = 11.
  EXPECT_EQ(all[0], Color::red);
  EXPECT_EQ(all[11], Color::blue);
  // A list of the wrong length is refused as a whole: even the first pixel, for which a value was
  // given, keeps its red.
  t.setPixels(std::vector<Color>(5, Color::white));
  EXPECT_TRUE(log.contains("setPixels got 5 pixels for a 4 x 3 image"));
  EXPECT_EQ(t.getPixel(0, 0), Color::red);
}

TEST_F(TextureTest, RawBytesFollowTheFormat) {
  Texture2D rgba(1, 1, TextureFormat::RGBA32), rgb(1, 1, TextureFormat::RGB24), argb(1, 1, TextureFormat::ARGB32);
  // Four different byte values make the channel order of each format visible.
  const Color c = Color::fromBytes({10, 20, 30, 40});
  for (Texture2D* t : {&rgba, &rgb, &argb}) t->setPixel(0, 0, c);
  EXPECT_EQ(rgba.rawTextureData(), (std::vector<std::uint8_t>{10, 20, 30, 40}));
  EXPECT_EQ(rgb.rawTextureData(), (std::vector<std::uint8_t>{10, 20, 30}));
  EXPECT_EQ(argb.rawTextureData(), (std::vector<std::uint8_t>{40, 10, 20, 30}));
  // RGB24 stores no alpha, so the 40 is lost and the pixel reads as opaque.
  EXPECT_FLOAT_EQ(rgb.getPixel(0, 0).a, 1.0f);
}

TEST_F(TextureTest, PngRoundTripKeepsEveryPixelAndItsRow) {
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    std::unique_ptr<Texture2D> original = pattern(format);
    const std::vector<std::uint8_t> png = original->encodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    // Starts without the size or format of the original; both have to come from the PNG data, with
    // RGB24 coming back for an image encoded without alpha.
    Texture2D loaded;
    ASSERT_TRUE(loaded.loadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.getPixels32(), original->getPixels32());
    EXPECT_EQ(loaded.format(), format);
  }
}

TEST_F(TextureTest, JpegEncodesTheImage) {
  Texture2D flat(16, 8);
  // 128 pixels fill 16 x 8. One flat colour keeps the loss of JPEG small enough for a tolerance of
  // 4 per channel.
  flat.setPixels(std::vector<Color>(128, Color(0.5f, 0.25f, 1.0f, 1.0f)));
  const std::vector<std::uint8_t> jpg = flat.encodeToJPG();
  ASSERT_GT(jpg.size(), 2u);
  // FF D8 is the marker that opens a JPEG stream.
  EXPECT_EQ(jpg[0], 0xFF);
  EXPECT_EQ(jpg[1], 0xD8);
  Texture2D loaded;
  ASSERT_TRUE(loaded.loadImage(jpg));
  EXPECT_EQ(loaded.width(), 16);
  EXPECT_EQ(loaded.format(), TextureFormat::RGB24);
  const Color32 p = loaded.getPixel32(5, 5);
  EXPECT_NEAR(p.r, 128, 4);
  EXPECT_NEAR(p.g, 64, 4);
  EXPECT_NEAR(p.b, 255, 4);
}

TEST_F(TextureTest, BytesThatDoNotDecode) {
  std::unique_ptr<Texture2D> t = pattern();
  const std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'p', 'n', 'g'};
  // loadImage reports bad data by returning false and leaves the current image in place, whereas
  // decode throws and names the file it was given.
  EXPECT_FALSE(t->loadImage(junk));
  EXPECT_EQ(t->width(), 3);
  try {
    Texture2D::decode(junk, "content/Textures/Broken.png");
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.place().file, "content/Textures/Broken.png");
    EXPECT_NE(std::string(e.what()).find("not a usable PNG or JPEG image"), std::string::npos);
  }
  EXPECT_THROW(Texture2D::loadFile("/no/such/file.png"), ContentError);
}

TEST_F(TextureTest, PngResourcesLoadThroughContent) {
  testing::TempContentFolder content;
  const std::vector<std::uint8_t> png = pattern()->encodeToPNG();
  content.write("Textures/Layout.png", std::vector<unsigned char>(png.begin(), png.end()));
  content.write("Textures/Broken.png", std::string("garbage"));
  // Resources are asked for without the file extension, and the texture takes the last part of the
  // path as its name.
  auto* loaded = dynamic_cast<Texture2D*>(world.system<ContentLibrary>().load("Textures/Layout"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name, "Layout");
  EXPECT_EQ(loaded->getPixels32(), pattern()->getPixels32());
  EXPECT_THROW(world.system<ContentLibrary>().load("Textures/Broken"), ContentError);
}

TEST_F(TextureTest, RenderingACameraIntoATargetAndReadingItBack) {
  SceneObject& eye = makeObject("Eye");
  Camera* camera = eye.addComponent<Camera>();
  RenderTexture target(8, 6);
  camera->targetTexture = &target;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
  camera->render();

  RenderTexture::setActive(&target);
  Texture2D shot(8, 6, TextureFormat::RGB24);
  // Filled with white first, so the black found below can only come from readPixels.
  shot.setPixels(std::vector<Color>(48, Color::white));
  shot.readPixels(0, 0, 8, 6, 0, 0);
  EXPECT_EQ(shot.getPixel(7, 5), Color::black);  // no alpha in RGB24

  camera->backgroundColor = Color(1.0f, 0.0f, 0.0f, 0.5f);
  camera->render();
  Texture2D partial(4, 4);
  // The source starts at (6, 4) in an 8 x 6 target, which leaves columns 6 and 7 and rows 4 and 5.
  // They land on (1, 1) to (2, 2); pixel (3, 3) has no source and stays clear.
  partial.readPixels(6, 4, 4, 4, 1, 1);  // only 2 x 2 of it lies inside the target
  EXPECT_EQ(partial.getPixel32(1, 1), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(partial.getPixel32(2, 2), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(partial.getPixel32(3, 3), (Color32{0, 0, 0, 0}));
  // The active target is static state and `target` is a local, so it is cleared before the test
  // ends. The read that follows also needs it unset to provoke the log line.
  RenderTexture::setActive(nullptr);

  partial.readPixels(0, 0, 1, 1, 0, 0);
  EXPECT_TRUE(log.contains("readPixels needs an active render texture"));
}

}  // namespace
}  // namespace engine
