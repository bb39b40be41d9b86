/*
 * Tests the JSON helpers: parsing with exact error places and a nesting limit, short descriptions
 * for messages, and strict conversion to 64-bit integers. Errors come as JsonTextError, whose
 * line, column and detail are checked one by one and again joined together in what().
 */
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonTextTest, EveryComplaintOfTheLibraryComesWithItsPlace) {
  struct Case {
    std::string text;
    size_t maxNesting;
    int line, column;
    std::string detail;
  };
  // Lines and columns count from 1, and a number that overflows is reported at its last character:
  // in the first case 1e309 fills columns 7 to 11. In the fifth case the brackets within the
  // string do not count as nesting, so the fifth level opens at column 12.
  const Case cases[] = {
      {"{\"a\": 1e309}", kAnyNesting, 1, 11, "number overflow parsing '1e309'"},
      {"[1,\n -2e400]", kAnyNesting, 2, 7, "number overflow parsing '-2e400'"},
      {"{\"a\": }", kAnyNesting, 1, 7, "syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"},
      {"", kAnyNesting, 1, 1, "syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {"[[[\"]]]\", [[1]]]]", 4, 1, 12, "arrays and objects nest deeper than 4 levels"},
      {"{\"a\": [{\"b\": {}}]}", 3, 1, 14, "arrays and objects nest deeper than 3 levels"},
  };
  for (const Case& c : cases) {
    try {
      parseJson(c.text, c.maxNesting);
      ADD_FAILURE() << c.text;
    } catch (const JsonTextError& e) {
      EXPECT_EQ(e.line, c.line) << c.text;
      EXPECT_EQ(e.column, c.column) << c.text;
      EXPECT_EQ(e.detail, c.detail) << c.text;
      EXPECT_EQ(e.what(), "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": " + c.detail);
    }
  }
  // Three levels with a limit of three pass, so the limit itself is allowed.
  EXPECT_EQ(parseJson("[[[1]]]", 3).dump(), "[[[1]]]");
  EXPECT_EQ(parseJson("1e308").get<double>(), 1e308);
}

TEST(JsonTextTest, AnyDepthParsesAndDescribesBriefly) {
  // Deep enough that parsing, describing or destroying the value with one call per level could
  // exhaust the stack.
  const size_t levels = 200'000;
  const Json deep = parseJson(std::string(levels, '[') + std::string(levels, ']'));
  EXPECT_EQ(describeJson(deep), "[[[[...]]]]");
  EXPECT_EQ(describeJson(parseJson(R"({"a": [1, "x"], "b": null})")), R"({"a":[1,"x"],"b":null})");
  const std::string longText = describeJson(Json(std::string(500, 'z')));
  // Long text is cut to 80 characters and followed by three dots, which makes 83.
  EXPECT_EQ(longText.size(), 83u);
  EXPECT_TRUE(longText.ends_with("zzz..."));
  EXPECT_LE(describeJson(Json(std::vector<int>(10'000, 7))).size(), 83u);
}

TEST(JsonTextTest, IntegersThatFitInSixtyFourBits) {
  EXPECT_EQ(jsonInteger(parseJson("-9223372036854775808")), std::numeric_limits<long long>::min());
  EXPECT_EQ(jsonInteger(parseJson("9223372036854775807")), std::numeric_limits<long long>::max());
  // One more than the largest signed 64-bit value gives no result instead of wrapping to a
  // negative number. 1.0 and "3" are refused as well, since only JSON integers count.
  EXPECT_EQ(jsonInteger(parseJson("9223372036854775808")), std::nullopt);
  EXPECT_EQ(jsonInteger(parseJson("1.0")), std::nullopt);
  EXPECT_EQ(jsonInteger(parseJson("\"3\"")), std::nullopt);
}

}  // namespace
}  // namespace engine
