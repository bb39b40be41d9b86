/*
 * Tests the text form of references in content files: parsing splits it into kind, resource path,
 * object names, component type and index, and printing must give the same text again. Resolving a
 * reference to a real object is not involved, so no world or files are needed.
 */
#include "engine/content/ReferenceText.h"

#include <gtest/gtest.h>

#include "engine/core/FieldContext.h"

namespace engine {
namespace {

TEST(ReferenceTextTest, EachFormParsesAndPrintsBack) {
  using Kind = ReferenceText::Kind;
  struct Case {
    const char* text;
    Kind kind;
    std::string path;
    std::vector<std::string> names;
    std::string type;
    int index;
  };
  // The index is 0 when the text has none, and printing leaves a zero index out, as
  // "#:Collider[2]" and "#Body:Collider" show together.
  const Case cases[] = {
      {"#", Kind::Local, "", {}, "", 0},
      {"#Body/Hand", Kind::Local, "", {"Body", "Hand"}, "", 0},
      {"#Body:Collider", Kind::Local, "", {"Body"}, "Collider", 0},
      {"#:Collider[2]", Kind::Local, "", {}, "Collider", 2},
      {"#Step: 1", Kind::Local, "", {"Step: 1"}, "", 0},  // not a type after the colon: part of the name
      {"res:Levels/Level01", Kind::Template, "Levels/Level01", {}, "", 0},
      {"res:Levels/Level01#Door/Knob:Probe", Kind::Template, "Levels/Level01", {"Door", "Knob"}, "Probe", 0},
      {"asset:Items/Hat", Kind::Asset, "Items/Hat", {}, "", 0},
  };
  for (const Case& c : cases) {
    ReferenceText r = ReferenceText::parse(c.text);
    EXPECT_EQ(r.kind, c.kind) << c.text;
    EXPECT_EQ(r.resourcePath, c.path) << c.text;
    EXPECT_EQ(r.names, c.names) << c.text;
    EXPECT_EQ(r.componentType, c.type) << c.text;
    EXPECT_EQ(r.componentIndex, c.index) << c.text;
    EXPECT_EQ(r.toString(), c.text);
  }
}

TEST(ReferenceTextTest, MalformedTextsAreRefused) {
  // Refused are texts with no known prefix, prefixes with no path, and paths with an empty name at
  // the start, middle or end. A lone "#" is valid, so it is not listed.
  const char* cases[] = {"Door", "", "res:", "asset:", "#A//B", "#/A", "#A/", "prefab:X"};
  for (const char* text : cases) EXPECT_THROW(ReferenceText::parse(text), FieldError) << text;
}

}  // namespace
}  // namespace engine
