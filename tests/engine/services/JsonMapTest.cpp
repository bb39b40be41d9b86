/*
 * Parses small JSON texts into an ordered list of key and text pairs and checks the order, the
 * text form of the values, the error messages and the nesting limit.
 */
#include "engine/services/JsonMap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonMapTest, KeepsDocumentOrderAndTurnsValuesIntoText) {
  JsonMap map = JsonMap::parse(R"({"zeta": "z", "alpha": 12, "mid": true, "neg": -1.5, "none": null,
                                   "list": [1, "a"], "obj": {"b": 1, "a": 2}, "": "empty key"})");
  // Strings lose their quotes, while other values become compact JSON text without spaces. The
  // nested object keeps "b" before "a", so its members are not sorted either.
  std::vector<JsonMap::Entry> expected = {{"zeta", "z"},       {"alpha", "12"},         {"mid", "true"},
                                          {"neg", "-1.5"},     {"none", "null"},        {"list", "[1,\"a\"]"},
                                          {"obj", "{\"b\":1,\"a\":2}"}, {"", "empty key"}};
  EXPECT_EQ(map.entries(), expected);
  ASSERT_NE(map.find("alpha"), nullptr);
  EXPECT_EQ(*map.find("alpha"), "12");
  EXPECT_EQ(map.find("missing"), nullptr);
  EXPECT_TRUE(map.contains(""));
}

TEST(JsonMapTest, ARepeatedKeyKeepsItsFirstPlaceAndLastValue) {
  JsonMap map = JsonMap::parse(R"({"a": "1", "b": "2", "a": "3"})");
  std::vector<JsonMap::Entry> expected = {{"a", "3"}, {"b", "2"}};
  EXPECT_EQ(map.entries(), expected);
}

TEST(JsonMapTest, StringsKeepEscapesAndUnicode) {
  JsonMap map = JsonMap::parse(R"({"k": "line\nbreak \"quoted\" \u00e9"})");
  EXPECT_EQ(*map.find("k"), "line\nbreak \"quoted\" \xc3\xa9");
}

TEST(JsonMapTest, EmptyObjectGivesAnEmptyMap) {
  EXPECT_TRUE(JsonMap::parse(" { } ").empty());
}

TEST(JsonMapTest, MalformedInputOrNotAnObjectThrows) {
  // The last case is well-formed JSON, but 1e309 is beyond the largest double, about 1.8e308.
  const char* cases[] = {"",          "{",          "{\"a\": }",  "{\"a\": 1,}", "{'a': 1}", "[1, 2]",
                         "\"text\"",  "42",         "null",       "{\"a\": 1} trailing", "{\"a\" 1}",
                         "{\"a\": \"unterminated}", "{\"a\": 1e309}"};
  for (const char* text : cases) {
    EXPECT_THROW(JsonMap::parse(text), JsonMapError) << text;
  }
  try {
    JsonMap::parse("[1]");
  } catch (const JsonMapError& e) {
    EXPECT_STREQ(e.what(), "Expected a JSON object, found array");
  }
}

// Values come back as their JSON text, which is written recursively: the
// nesting is bounded when reading.
TEST(JsonMapTest, ValuesNestAtMostTheLimit) {
  // The outer object counts as the first level, so levels - 1 arrays go inside it. `levels` must
  // be at least 1, since 0 would wrap around. At the limit of 64 the value is 63 opening and 63
  // closing brackets, 126 characters.
  auto nested = [](size_t levels) {
    return "{\"a\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
  };
  EXPECT_EQ(JsonMap::parse(nested(JsonMap::kMaxNesting)).find("a")->size(), 2 * (JsonMap::kMaxNesting - 1));
  try {
    JsonMap::parse(nested(100'000));
    ADD_FAILURE() << "no error";
  } catch (const JsonMapError& e) {
    // The text before the first bracket takes 6 columns, so the 64th bracket, which opens level
    // 65, stands at column 70.
    EXPECT_STREQ(e.what(), "Malformed JSON: line 1, column 70: arrays and objects nest deeper than 64 levels");
  }
}

}  // namespace
}  // namespace engine
