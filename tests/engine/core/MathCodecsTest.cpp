/*
 * Parses short JSON texts into maths values through FieldCodec and compares the results with
 * values built by hand. read() takes a text through Json::parse to a value, while roundTrip()
 * writes a value to JSON and reads that back. Malformed input has to come out as a FieldError,
 * which the tests expect from read().
 */
#include "engine/core/MathCodecs.h"

#include <gtest/gtest.h>

#include "engine/math/Rotation.h"

namespace engine {
namespace {

// Maths values never hold references, so the contexts are never asked.
class NoReferences : public ReadContext, public WriteContext {
 public:
  Object* resolve(const std::string&) override { return nullptr; }
  std::string referenceTo(const Object*) override { return {}; }
};

// T appears only in the return type, so each call names it, as in read<Color>(...).
template <typename T>
T read(const char* text) {
  NoReferences ctx;
  T value{};
  FieldCodec<T>::read(Json::parse(text), value, ctx);
  return value;
}

// A mistake made alike in write and read would cancel out here, which is why the tests also
// compare against literal texts.
template <typename T>
T roundTrip(const T& value) {
  NoReferences ctx;
  T back{};
  FieldCodec<T>::read(FieldCodec<T>::write(value, ctx), back, ctx);
  return back;
}

TEST(MathCodecsTest, ColoursAsArraysOrHexText) {
  EXPECT_EQ(read<Color>("[1, 0.5, 0]"), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(read<Color>("[0, 0, 1, 0.25]"), Color(0, 0, 1, 0.25f));
  EXPECT_EQ(read<Color>("\"#FF0000\"").toBytes(), (Color32{255, 0, 0, 255}));
  // Eight digits carry alpha last, here 0x80 or 128; the six-digit form above gets 255. Lower-case
  // digits count too.
  EXPECT_EQ(read<Color>("\"#1eff0080\"").toBytes(), (Color32{0x1E, 0xFF, 0x00, 0x80}));
  EXPECT_EQ(roundTrip(Color(0.1f, 0.2f, 0.3f, 0.4f)), Color(0.1f, 0.2f, 0.3f, 0.4f));
  for (const char* bad : {"[1, 0]", "\"FF0000\"", "\"#FF00\"", "\"#GG0000\"", "\"\"", "3", "[1, \"a\", 0]"})
    EXPECT_THROW(read<Color>(bad), FieldError) << bad;
}

TEST(MathCodecsTest, LayerMasksAsBits) {
  EXPECT_EQ(read<LayerMask>("5"), LayerMask(5));
  // In two's complement -1 has every bit set.
  EXPECT_EQ(read<LayerMask>("-1"), LayerMask::everything());
  EXPECT_EQ(roundTrip(LayerMask::allExcept(31)), LayerMask::allExcept(31));
  EXPECT_THROW(read<LayerMask>("\"Default\""), FieldError);
}

TEST(MathCodecsTest, BoundsByCentreAndSize) {
  const Bounds b = read<Bounds>(R"({"center": [1, 2, 3], "size": [2, 4, 6]})");
  EXPECT_EQ(b, Bounds(Vec3(1, 2, 3), Vec3(2, 4, 6)));
  EXPECT_EQ(roundTrip(b), b);
  EXPECT_THROW(read<Bounds>("[1, 2, 3]"), FieldError);
}

TEST(MathCodecsTest, GradientsWithKeysAndMode) {
  const Gradient g = read<Gradient>(R"({"mode": "Fixed",
      "colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": "#0000FF", "time": 1}],
      "alphaKeys": [{"alpha": 0.5, "time": 0}]})");
  EXPECT_EQ(g.mode, GradientMode::Fixed);
  EXPECT_EQ(g.colorKeys().size(), 2u);
  // Colour and alpha have separate keys: red comes from the first colour key, 0.5 from the only
  // alpha key.
  EXPECT_EQ(g.evaluate(0.0f), Color(1, 0, 0, 0.5f));
  const Gradient back = roundTrip(g);
  EXPECT_EQ(back.evaluate(0.7f), g.evaluate(0.7f));
  EXPECT_EQ(back.mode, GradientMode::Fixed);
  EXPECT_THROW(read<Gradient>(R"({"colorKeys": []})"), FieldError);
  EXPECT_THROW(read<Gradient>(R"({"mode": "Smooth"})"), FieldError);
}

TEST(MathCodecsTest, CurvesAsObjectsOrArraysOfKeys) {
  const AnimationCurve c = read<AnimationCurve>(R"({"keys": [{"time": 0, "value": 0}, {"time": 2, "value": 4}],
                                                     "postWrap": "Loop"})");
  EXPECT_EQ(c.length(), 2);
  EXPECT_EQ(c.postWrap, CurveWrap::Loop);
  const AnimationCurve plain = read<AnimationCurve>(R"([{"time": 0, "value": 1, "outTangent": 2}])");
  EXPECT_FLOAT_EQ(plain.keys()[0].outTangent, 2.0f);
  const AnimationCurve back = roundTrip(c);
  // Time 1 lies between the keys at 0 and 2, so this compares more than the stored key values.
  EXPECT_FLOAT_EQ(back.evaluate(1.0f), c.evaluate(1.0f));
  EXPECT_EQ(back.postWrap, CurveWrap::Loop);
  EXPECT_THROW(read<AnimationCurve>("5"), FieldError);
}

TEST(MathCodecsTest, MatricesColumnByColumn) {
  const Mat4 m = read<Mat4>("[1,0,0,0, 0,1,0,0, 0,0,1,0, 5,6,7,1]");
  // glm indexes by column, so the last four numbers are column 3, the translation.
  EXPECT_EQ(m[3], Vec4(5, 6, 7, 1));
  // A rotation matrix changes when transposed, so swapping rows and columns on one side only would
  // show here; an identity would hide it.
  const Mat4 turned = glm::mat4_cast(math::fromEuler(10, 20, 30));
  EXPECT_EQ(roundTrip(turned), turned);
  EXPECT_THROW(read<Mat4>("[1, 2, 3]"), FieldError);
}

}  // namespace
}  // namespace engine
