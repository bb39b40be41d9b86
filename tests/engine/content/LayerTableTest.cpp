/*
 * Tests the mapping between layer names and numbers and the table of layer pairs that do not
 * collide. A test writes layers.json through the fixture and then either calls load, which throws
 * on a bad file, or looks a name up, which falls back to built-in layers. The static lookups and
 * current() share one table, so a successful load changes the answers of all of them.
 */
#include "engine/content/LayerTable.h"

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::testing {
namespace {

class LayerTableTest : public ContentFixture {};

TEST_F(LayerTableTest, WithoutAFileTheBuiltInLayersAreNamed) {
  EXPECT_EQ(LayerTable::nameToLayer("Default"), 0);
  EXPECT_EQ(LayerTable::nameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerTable::nameToLayer("Water"), 4);
  // An unknown name gives -1, while an unnamed or out-of-range number such as 40 gives an empty
  // string.
  EXPECT_EQ(LayerTable::nameToLayer("Obstacle"), -1);
  EXPECT_EQ(LayerTable::layerToName(5), "UI");
  EXPECT_EQ(LayerTable::layerToName(40), "");
  EXPECT_TRUE(LayerTable::current().collides(0, 4));
}

TEST_F(LayerTableTest, TheContentFileNamesLayersAndIgnoredCollisions) {
  write("layers.json", R"({"layers": {"Default": 0, "Water": 4, "Obstacle": 8, "Trigger": 9, "Character": 10},
                           "ignoredCollisions": [["Trigger", "Character"], ["Water", "Water"]]})");
  LayerTable::load();
  EXPECT_EQ(LayerTable::nameToLayer("Obstacle"), 8);
  // The file replaces the built-in names instead of adding to them, so UI is gone.
  EXPECT_EQ(LayerTable::nameToLayer("UI"), -1);
  // Unknown names add no bit: "Nope" is skipped and the mask is 256 + 1024 = 1280.
  EXPECT_EQ(LayerTable::getMask({"Obstacle", "Character", "Nope"}).value, (1 << 8) | (1 << 10));
  const LayerTable& t = LayerTable::current();
  EXPECT_FALSE(t.collides(9, 10));
  // The file lists the pair once, as Trigger and Character, yet it holds in both orders.
  EXPECT_FALSE(t.collides(10, 9));
  // A layer may be paired with itself, which stops its own objects from colliding with each other.
  EXPECT_FALSE(t.collides(4, 4));
  EXPECT_TRUE(t.collides(8, 10));
}

TEST_F(LayerTableTest, ABrokenFileIsReportedByLoadAndLoggedByCurrent) {
  struct Case {
    const char* text;
    const char* message;
  };
  // 4294967300 is 2^32 + 4 and would pass as layer 4 if it were cut to 32 bits before the range
  // check.
  const Case cases[] = {
      {R"({"layers": {"A": 32}})", ", field \"layers.A\": expected a layer number 0..31, found 32"},
      {R"({"layers": {"A": 3, "B": 3}})", ", field \"layers.B\": layer 3 is already named \"A\""},
      {R"({"layers": {"A": 3}, "ignoredCollisions": [["A", "Z"]]})",
       ", field \"ignoredCollisions[0]\": unknown layer name in [\"A\",\"Z\"]"},
      {R"({"names": {}})", ", field \"names\": unknown key"},
      {R"({"layers": {"A": 4294967300}})", ", field \"layers.A\": expected a layer number 0..31, found 4294967300"},
      {R"({"layers": {"A": 1e309}})", ", line 1, column 22: number overflow parsing '1e309'"},
  };
  for (const Case& c : cases) {
    write("layers.json", c.text);
    try {
      LayerTable::load();
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.what(), file("layers.json") + c.message);
    }
  }
  // A lookup does not throw on the broken file still in place: it answers from the built-in
  // layers, where Water is 4, and logs why.
  EXPECT_EQ(LayerTable::nameToLayer("Water"), 4);
  EXPECT_TRUE(log.contains("Layer table not loaded, using the built-in layers"));
}

}  // namespace
}  // namespace engine::testing
