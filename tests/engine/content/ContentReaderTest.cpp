/*
 * Fixes what the reader accepts, how it builds objects and the exact wording of its refusals. An
 * error starts with the file's path, followed by line and column if the text doesn't parse, or by
 * object path and field if the content is wrong. Tests go through the library, which hands the
 * files to the reader and must keep nothing of a failed load. The last test feeds a parsed
 * document straight to the reader to watch it build in portions.
 */
#include "engine/content/ContentReader.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/SceneQuery.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/content/ContentTestTypes.h"

namespace engine::testing {
namespace {

class ContentReaderTest : public ContentFixture {
 protected:
  // The message of the one error a load of `path` fails with.
  std::string loadError(const std::string& path) {
    // Asks the library itself, because it throws the ContentError; Resources::load gives null and
    // logs the message instead.
    try {
      library().load(path);
    } catch (const ContentError& e) {
      return e.what();
    }
    // Matches no expected message, so a load that wrongly succeeds fails the comparison.
    return "(no error)";
  }
};

TEST_F(ContentReaderTest, EachKindOfErrorNamesFileObjectAndField) {
  // Helpers for the cases below: Good is a valid template to refer to in the wrong way, Broken
  // fails when another file brings it in, and layers.json defines the known layer names.
  write("Good.json", R"({"components": [{"type": "ContentProbe"}]})");
  write("Broken.json", R"({"components": [{"type": "ContentProbe", "fields": {"value": "one"}}]})");
  write("layers.json", R"({"layers": {"Default": 0, "Water": 4}})");
  struct Case {
    const char* text;
    std::string message;  // after the file name
  };
  // Messages say "Bad" because an unnamed root takes the name of its file, Bad.json; a child adds
  // its own name, as in "Bad/Kid". An error in a referred file is quoted whole after that of the
  // referring field. The large numbers guard against silent wrapping: cut to 32 bits, 4294967300
  // would be layer 4, which exists as Water, and 4294967296 would be the valid value 0.
  const Case cases[] = {
      {"{\"name\": \"A\",\n  \"tag\": }",
       ", line 2, column 10: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"},
      {"[1, 2]", ": expected an object at the top of the file, found array"},
      {R"({"components": [{"type": "Nope"}]})", ", object \"Bad\", field \"components[0]\": unknown component type \"Nope\""},
      {R"({"components": [{"type": "Transform"}]})",
       ", object \"Bad\", field \"components[0]\": the Transform is given by the object's \"transform\", not as a component"},
      {R"({"components": [{"type": "HatModel"}]})",
       ", object \"Bad\", field \"components[0]\": type \"HatModel\" is not a component"},
      {R"({"components": [{"type": "ContentProbe", "field": {}}]})",
       ", object \"Bad\", field \"components[0].field\": unknown key (a component has type, fields)"},
      {R"({"components": [{"type": "ContentProbe", "fields": {"valeu": 1}}]})",
       ", object \"Bad\", field \"ContentProbe.valeu\": unknown field of ContentProbe"},
      {R"({"children": [{"name": "Kid", "components": [{"type": "ContentProbe", "fields": {"value": 1.5}}]}]})",
       ", object \"Bad/Kid\", field \"ContentProbe.value\": expected an integer, found number 1.5"},
      {R"({"components": [{"type": "AllFields", "fields": {"inners": [{"count": 1}, {"count": "x"}]}}]})",
       ", object \"Bad\", field \"AllFields.inners\": [1]: count: expected an integer, found string \"x\""},
      {R"({"components": [{"type": "AllFields", "fields": {"mood": "Happy"}}]})",
       ", object \"Bad\", field \"AllFields.mood\": unknown value \"Happy\""},
      {R"({"components": [{"type": "ContentHolder", "fields": {"other": "#Missing"}}]})",
       ", object \"Bad\", field \"ContentHolder.other\": no object \"Missing\" under \"Bad\""},
      {R"({"components": [{"type": "ContentHolder", "fields": {"probe": "#"}}]})",
       ", object \"Bad\", field \"ContentHolder.probe\": reference \"#\" names nothing of the field's type"},
      {R"({"components": [{"type": "ContentHolder", "fields": {"other": "Door"}}]})",
       ", object \"Bad\", field \"ContentHolder.other\": reference \"Door\" is not \"#path\", \"res:path\" or \"asset:path\""},
      {R"({"components": [{"type": "ContentHolder", "fields": {"other": "#:Nope"}}]})",
       ", object \"Bad\", field \"ContentHolder.other\": unknown component type \"Nope\""},
      {R"({"components": [{"type": "ContentHolder", "fields": {"other": "res:Levels/Nope"}}]})",
       ", object \"Bad\", field \"ContentHolder.other\": reference \"res:Levels/Nope\" names no template: no file " +
           file("Levels/Nope.json")},
      {R"({"components": [{"type": "ContentHolder", "fields": {"model": "asset:Good"}}]})",
       ", object \"Bad\", field \"ContentHolder.model\": reference \"asset:Good\" names a template; write \"res:Good\""},
      {R"({"components": [{"type": "ContentHolder", "fields": {"other": "res:Good#Nobody"}}]})",
       ", object \"Bad\", field \"ContentHolder.other\": no object \"Nobody\" under \"Good\""},
      {R"({"components": [{"type": "ContentHolder", "fields": {"other": "res:Broken"}}]})",
       ", object \"Bad\", field \"ContentHolder.other\": a file it refers to failed to load: " + file("Broken.json") +
           ", object \"Broken\", field \"ContentProbe.value\": expected an integer, found string \"one\""},
      {R"({"layer": "Lava"})", ", object \"Bad\", field \"layer\": unknown layer \"Lava\" (see layers.json)"},
      {R"({"layer": 32})", ", object \"Bad\", field \"layer\": expected a layer name or a number 0..31, found 32"},
      {R"({"layer": 4294967300})",
       ", object \"Bad\", field \"layer\": expected a layer name or a number 0..31, found 4294967300"},
      {R"({"components": [{"type": "ContentProbe", "fields": {"value": 4294967296}}]})",
       ", object \"Bad\", field \"ContentProbe.value\": expected an integer from -2147483648 to 2147483647, found "
       "number 4294967296"},
      {"{\"name\": \"A\",\n  \"transform\": {\"position\": [1e309, 0, 0]}}",
       ", line 2, column 34: number overflow parsing '1e309'"},
      {R"({"transform": {"position": [1, 2]}})",
       ", object \"Bad\", field \"transform.position\": expected an array of 3 numbers, found array [1,2]"},
      {R"({"transform": {"size": [1, 2, 3]}})",
       ", object \"Bad\", field \"transform.size\": unknown key (a transform has position, rotation, scale)"},
      {R"({"children": [{"name": "A"}, 7]})", ", object \"Bad\": expected an object node, found number 7"},
      {R"({"colour": "red"})",
       ", object \"Bad\", field \"colour\": unknown key (an object has name, tag, layer, active, transform, components, children)"},
      {R"({"objects": []})", ": a scene file is not a resource (load it as a scene)"},
      {R"({"asset": "Nope"})", ", field \"asset\": unknown asset type \"Nope\""},
      {R"({"asset": "ContentProbe"})",
       ", field \"asset\": type \"ContentProbe\" is a component; an asset is a plain registered object"},
      {R"({"asset": "HatModel", "fields": {"next": "#Hat"}})",
       ", field \"HatModel.next\": an asset file has no objects for \"#Hat\" to name"},
  };
  for (const Case& c : cases) {
    // The same file is rewritten for each case. This works because a failed load isn't cached, as
    // checked at the end of the loop; a cached result would answer for the next text.
    write("Bad.json", c.text);
    EXPECT_EQ(loadError("Bad"), file("Bad.json") + c.message) << c.text;
    EXPECT_EQ(library().cached("Bad"), nullptr);
  }
}

// `levels` objects, each the only child of the one before, all named "N".
std::string chain(size_t levels) {
  // Writes all the openings first and then as many endings, without recursion, so it can produce
  // depths that no recursive code could walk. chain(2) gives an N whose children list holds one N
  // with an empty list.
  std::string text;
  for (size_t i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
  for (size_t i = 0; i < levels; ++i) text += "]}";
  return text;
}

TEST_F(ContentReaderTest, ObjectsNestAtMostTheDepthLimit) {
  // Exactly the limit still loads; one level more is refused.
  write("Deep.json", chain(ContentReader::maxObjectDepth));
  ASSERT_NE(library().load("Deep"), nullptr);

  std::string path = "N";
  // Starts with one name and adds 255, giving the 256 names of the deepest object allowed. The
  // error is reported there, because its "children" field holds the object that is one level too
  // deep.
  for (size_t i = 1; i < ContentReader::maxObjectDepth; ++i) path += "/N";
  const std::string refusal = ", object \"" + path +
                              "\", field \"children\": objects nest deeper than 256 levels "
                              "(ContentReader::maxObjectDepth)";
  write("Deeper.json", chain(ContentReader::maxObjectDepth + 1));
  EXPECT_EQ(loadError("Deeper"), file("Deeper.json") + refusal);
  // Far past any stack: refused the same way, before anything is built.
  write("scenes/Abyss.json", R"({"objects": [)" + chain(100'000) + "]}");
  try {
    // The scene is named without its "scenes/" folder. Objects in a scene's list count as level
    // one, like a template's root, so the same refusal text fits both files.
    library().loadScene("Abyss");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.what(), file("scenes/Abyss.json") + refusal);
  }
}

TEST_F(ContentReaderTest, AFailedLoadKeepsNothingOfAnyFileItBroughtIn) {
  // Car brings in Wheel, and Wheel brings in Hat. Both of those are sound; the fault is in Car's
  // own second component, where a boolean stands for an integer.
  write("Wheel.json", R"({"components": [{"type": "ContentHolder", "fields": {"model": "asset:Hat"}}]})");
  write("Hat.json", R"({"asset": "HatModel", "fields": {"id": "hat"}})");
  write("Car.json", R"({"components": [{"type": "ContentHolder", "fields": {"other": "res:Wheel"}},
                                       {"type": "ContentProbe", "fields": {"value": false}}]})");
  // Static, and not reset by this fixture, so it must be cleared before the activations are
  // counted.
  HatModel::liveActivations = 0;
  EXPECT_EQ(Resources::load("Car"), nullptr);
  // One fault gives one log entry and one recorded error, although three files took part.
  EXPECT_EQ(log.count("Car.json, object \"Car\", field \"ContentProbe.value\": expected an integer"), 1);
  EXPECT_EQ(library().cached("Car"), nullptr);
  // Wheel and Hat go too, even though they would load on their own: files brought in by a failed
  // load are dropped with it.
  EXPECT_EQ(library().cached("Wheel"), nullptr);
  EXPECT_EQ(library().cached("Hat"), nullptr);
  // Hat was never left activated, so an asset's activation can't be relied on until the whole load
  // succeeds.
  EXPECT_EQ(HatModel::liveActivations, 0);
  EXPECT_EQ(library().errors().size(), 1u);
  EXPECT_TRUE(findObjectsOfType<Holder>(true).empty());

  // The same files load once the broken one is mended.
  write("Car.json", R"({"components": [{"type": "ContentHolder", "fields": {"other": "res:Wheel"}}]})");
  ASSERT_NE(Resources::load("Car"), nullptr);
  EXPECT_NE(library().cached("Wheel"), nullptr);
  EXPECT_EQ(HatModel::liveActivations, 1);
}

TEST_F(ContentReaderTest, ReferencesMayPointForwardAndBackward) {
  // First names Second, which comes later in the file, so references can't be settled until the
  // objects exist. Paths start at the file's root, not at the object holding the field, which is
  // why siblings find each other by plain name. A component can be meant by the field's type alone
  // or named after a colon.
  write("Pair.json", R"({"children": [
      {"name": "First", "components": [{"type": "ContentHolder", "fields": {"other": "#Second", "probe": "#Second"}}]},
      {"name": "Second", "components": [{"type": "ContentProbe"},
                                        {"type": "ContentHolder", "fields": {"other": "#First", "probe": "#Second:ContentProbe"}}]}
  ]})");
  auto* root = Resources::load<SceneObject>("Pair");
  ASSERT_NE(root, nullptr);
  SceneObject& first = *root->children()[0];
  SceneObject& second = *root->children()[1];
  EXPECT_EQ(first.getComponent<Holder>()->other.get(), &second);
  // The text "#Second" that gave an object for one field gives its Probe here.
  EXPECT_EQ(first.getComponent<Holder>()->probe.get(), second.getComponent<Probe>());
  EXPECT_EQ(second.getComponent<Holder>()->other.get(), &first);
}

TEST_F(ContentReaderTest, ATemplateRootIsNamedAfterItsFileUnlessNamed) {
  write("Levels/Level01.json", R"({"children": [{}]})");
  write("Levels/Level02.json", R"({"name": "Custom"})");
  EXPECT_EQ(Resources::load<SceneObject>("Levels/Level01")->name(), "Level01");
  // The file's name goes to the root alone; an unnamed child gets the general default.
  EXPECT_EQ(Resources::load<SceneObject>("Levels/Level01")->children()[0]->name(), "GameObject");
  EXPECT_EQ(Resources::load<SceneObject>("Levels/Level02")->name(), "Custom");
}

TEST_F(ContentReaderTest, BuildsInStepsThenReadsFields) {
  // Four objects: the root, A, B and C. No file is written, since the reader is given the document
  // already parsed.
  Json json = Json::parse(R"({"children": [{"name": "A", "children": [{"name": "B"}]}, {"name": "C"}]})");
  ContentReader reader("Tree", "Tree.json", json);
  EXPECT_EQ(reader.objectCount(), 4u);
  // The argument is the most objects to build in this call, and the result tells whether all are
  // built. Three of four leaves one over, so the second call finishes with budget to spare.
  EXPECT_FALSE(reader.build(3));
  EXPECT_EQ(reader.builtCount(), 3u);
  EXPECT_TRUE(reader.build(3));
  SceneObject* root = reader.roots().at(0);
  // Where the build was split leaves no trace in the tree: parents and the order of children are
  // as in the document.
  ASSERT_EQ(root->children().size(), 2u);
  EXPECT_EQ(root->children()[0]->children()[0]->name(), "B");
  EXPECT_EQ(root->children()[1]->name(), "C");
}

}  // namespace
}  // namespace engine::testing
