/*
 * Checks the writer by round trip: JSON text is loaded through Resources, the resulting objects
 * are written back to JSON, and that output is loaded and compared again. One shared check runs on
 * both the first load and the reloaded copy, so a loss on either side shows up. The remaining
 * tests cover assets and the trees and references that the writer must refuse with a FieldError
 * because reading them back would fail or give something else.
 */
#include "engine/content/ContentWriter.h"

#include <gtest/gtest.h>

#include "engine/content/ContentReader.h"
#include "engine/content/Resources.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/Near.h"

namespace engine::testing {
namespace {

class ContentWriterTest : public ContentFixture {
 protected:
  // Supplies what kEveryField refers to: the hat asset, the wheel template with its Rim child, and
  // the layer name Water as number 4. It has to run before the box is loaded, or those references
  // have nothing to resolve to.
  void writeSupportingFiles() {
    write("Items/Hat.json", R"({"asset": "HatModel", "fields": {"id": "hat", "price": 3}})");
    write("Parts/Wheel.json", R"({"children": [{"name": "Rim"}]})");
    write("layers.json", R"({"layers": {"Default": 0, "Water": 4, "Character": 10}})");
  }
};

// References starting with "#" count from the root of this file: "#" alone is Box and "#Arm/Hand"
// is its grandchild. Hand carries two probes, so that "[1]" has a second one to select.
const char* const kEveryField = R"({
  "name": "Box",
  "tag": "Player",
  "layer": "Water",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [
    {"type": "AllFields", "fields": {
      "enabled": false,
      "flag": true, "count": -42, "big": 9007199254740993, "ratio": 0.25, "precise": 0.1,
      "text": "a \"quoted\" line\nnext \u00e9",
      "v2": [1, 2], "v3": [1.5, -2, 3], "v4": [1, 2, 3, 4], "i2": [-1, 2], "i3": [4, 5, 6],
      "turn": [30, 45, 60], "mood": "Sleepy", "plain": 2,
      "numbers": [3, 1, 2], "words": ["x", "", "z"], "points": [[1, 0, 0], [0, 1, 0]],
      "triple": [7, 8, 9],
      "inner": {"count": 5, "label": "five"},
      "inners": [{"count": 1}, {"label": "two"}],
      "color": "#FF800040", "mask": 5,
      "object": "#Arm/Hand", "transformRef": "#Arm", "probe": "#Arm/Hand", "secondProbe": "#Arm/Hand:ContentProbe[1]",
      "hat": "asset:Items/Hat", "otherTemplate": "res:Parts/Wheel#Rim",
      "objects": ["#", null, "#Arm"],
      "onEvent": [{"target": "#Arm/Hand", "operation": "ContentProbe.bump"}],
      "onValue": [{"target": "#Arm", "operation": "setActive", "argument": false}]
    }}
  ],
  "children": [
    {"name": "Arm", "active": false, "children": [
      {"name": "Hand", "components": [{"type": "ContentProbe", "fields": {"value": 1}},
                                      {"type": "ContentProbe", "fields": {"value": 2}}]}
    ]}
  ]
})";

// Must return void because the ASSERT macros leave the function with a plain return. They end only
// this helper, not the test that called it.
void expectEveryField(const SceneObject& box) {
  EXPECT_EQ(box.name(), "Box");
  EXPECT_EQ(box.tag(), "Player");
  EXPECT_EQ(box.layer(), 4);
  EXPECT_VEC3_NEAR(box.transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_VEC3_NEAR(box.transform().localEulerAngles(), Vec3(0, 90, 0));
  EXPECT_VEC3_NEAR(box.transform().localScale(), Vec3(2, 2, 2));

  auto* a = box.getComponent<AllFields>();
  ASSERT_NE(a, nullptr);
  SceneObject& arm = *box.children()[0];
  SceneObject& hand = *arm.children()[0];
  EXPECT_FALSE(arm.activeSelf());
  EXPECT_FALSE(a->enabled());
  EXPECT_TRUE(a->flag);
  EXPECT_EQ(a->count, -42);
  // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would give
  // 9007199254740992 and fail here.
  EXPECT_EQ(a->big, 9007199254740993LL);
  EXPECT_EQ(a->ratio, 0.25f);
  EXPECT_EQ(a->precise, 0.1);
  EXPECT_EQ(a->text, "a \"quoted\" line\nnext \xc3\xa9");
  EXPECT_EQ(a->v2, Vec2(1, 2));
  EXPECT_EQ(a->v3, Vec3(1.5f, -2, 3));
  EXPECT_EQ(a->v4, Vec4(1, 2, 3, 4));
  EXPECT_EQ(a->i2, IVec2(-1, 2));
  EXPECT_EQ(a->i3, IVec3(4, 5, 6));
  // The file gives three Euler angles in degrees, while the field holds a quaternion, so the
  // comparison is between rotations and not between numbers.
  EXPECT_ROT_NEAR(a->turn, math::fromEuler(Vec3(30, 45, 60)));
  EXPECT_EQ(a->mood, Mood::Sleepy);
  EXPECT_EQ(a->plain, Plain::C);
  EXPECT_EQ(a->numbers, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(a->words, (std::vector<std::string>{"x", "", "z"}));
  ASSERT_EQ(a->points.size(), 2u);
  EXPECT_EQ(a->points[1], Vec3(0, 1, 0));
  EXPECT_EQ(a->triple, (std::array<int, 3>{7, 8, 9}));
  EXPECT_EQ(a->inner.count, 5);
  EXPECT_EQ(a->inner.label, "five");
  ASSERT_EQ(a->inners.size(), 2u);
  EXPECT_EQ(a->inners[0].count, 1);
  EXPECT_EQ(a->inners[1].label, "two");
  // "#FF800040" is read as red, green, blue, alpha with two hex digits each: 80 is 128 and 40 is
  // 64, each divided by 255.
  EXPECT_NEAR(a->color.g, 128.0f / 255.0f, 1e-6f);
  EXPECT_NEAR(a->color.a, 64.0f / 255.0f, 1e-6f);
  EXPECT_EQ(a->mask.value, 5);
  EXPECT_EQ(a->object.get(), &hand);
  EXPECT_EQ(a->transformRef.get(), &arm.transform());
  auto probes = hand.getComponents<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  // A component reference without an index means the first match on the object; "[1]" is the
  // second, as the value 2 below confirms.
  EXPECT_EQ(a->probe.get(), probes[0]);
  EXPECT_EQ(a->secondProbe.get(), probes[1]);
  EXPECT_EQ(probes[1]->value, 2);
  ASSERT_NE(a->hat.get(), nullptr);
  EXPECT_EQ(a->hat->id, "hat");
  // The target lies in another template file, so resolving it has to load Parts/Wheel and then
  // walk to its child.
  ASSERT_NE(a->otherTemplate.get(), nullptr);
  EXPECT_EQ(a->otherTemplate->name(), "Rim");
  ASSERT_EQ(a->objects.size(), 3u);
  EXPECT_EQ(a->objects[0].get(), &box);
  // A null inside a list keeps its slot, so the later entries do not move up.
  EXPECT_EQ(a->objects[1].get(), nullptr);
  EXPECT_EQ(a->objects[2].get(), &arm);
  ASSERT_EQ(a->onEvent.persistentCalls.size(), 1u);
  EXPECT_EQ(a->onEvent.persistentCalls[0].target.get(), &hand);
  ASSERT_EQ(a->onValue.persistentCalls.size(), 1u);
  // std::get throws if the argument was stored as any type but bool, so this checks the type along
  // with the value.
  EXPECT_EQ(std::get<bool>(a->onValue.persistentCalls[0].argument), false);
}

TEST_F(ContentWriterTest, EveryFieldTypeIsReadAndSurvivesAWriteAndReload) {
  writeSupportingFiles();
  write("Boxes/Box.json", kEveryField);
  auto* box = Resources::load<SceneObject>("Boxes/Box");
  ASSERT_NE(box, nullptr) << ::testing::PrintToString(log.texts());
  expectEveryField(*box);

  // The writer is given the library because hat and otherTemplate point to loaded content outside
  // this tree and have to be written as paths.
  ContentWriter writer(&library());
  Json written = writer.writeTemplate(*box);
  write("Boxes/Copy.json", written.dump(2));
  auto* copy = Resources::load<SceneObject>("Boxes/Copy");
  ASSERT_NE(copy, nullptr) << ::testing::PrintToString(log.texts());
  expectEveryField(*copy);
  // The same asset and template, not copies of them.
  EXPECT_EQ(copy->getComponent<AllFields>()->hat.get(), box->getComponent<AllFields>()->hat.get());
  // Written again, the copy gives the same text, but for the last bits of a
  // rotation that the reader normalises.
  Json rewritten = ContentWriter(&library()).writeTemplate(*copy);
  // Both names are references into the JSON documents, not copies. The rotation is written as four
  // quaternion numbers, although the first file gave three angles.
  Json& turn = rewritten["components"][0]["fields"]["turn"];
  Json& writtenTurn = written["components"][0]["fields"]["turn"];
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(turn[i].get<float>(), writtenTurn[i].get<float>(), 1e-6f);
  // Assigning through the reference overwrites the rotation inside rewritten, so the exact
  // comparison that follows covers everything except those last bits.
  turn = writtenTurn;
  EXPECT_EQ(rewritten, written);
}

TEST_F(ContentWriterTest, AssetsAreWrittenAsAssetFiles) {
  // Hat and Cap point at each other, so loading has to cope with a cycle, and writing has to emit
  // a path for next instead of descending into it.
  write("Items/Hat.json", R"({"asset": "HatModel", "fields": {"id": "hat", "price": 3, "next": "asset:Items/Cap"}})");
  write("Items/Cap.json", R"({"asset": "HatModel", "fields": {"id": "cap", "next": "asset:Items/Hat"}})");
  auto* hat = Resources::load<HatModel>("Items/Hat");
  ASSERT_NE(hat, nullptr);
  Json written = ContentWriter(&library()).writeAsset(*hat);
  EXPECT_EQ(written["asset"], "HatModel");
  EXPECT_EQ(written["fields"]["next"], "asset:Items/Cap");
  // An unset reference is written as an explicit null.
  EXPECT_EQ(written["fields"]["templateObject"], nullptr);
}

TEST_F(ContentWriterTest, AReferenceToUnloadedContentCannotBeWritten) {
  SceneObject& root = makeObject("Root");
  SceneObject& stranger = makeObject("Stranger");
  // Stranger is neither below root nor part of loaded content, so no form of reference text can
  // name it.
  root.addComponent<Holder>()->other = &stranger;
  try {
    ContentWriter(&library()).writeTemplate(root);
    FAIL() << "no error";
  } catch (const FieldError& e) {
    EXPECT_STREQ(e.what(),
                 "ContentHolder.other: refers to object \"Stranger\" outside the file and loaded content");
  }
}

TEST_F(ContentWriterTest, ATreeTooDeepToReadBackCannotBeWritten) {
  SceneObject& root = makeObject("Root");
  SceneObject* tip = &root;
  // Starts at 1 because root is itself a level: with a limit of 256 this adds 255 links and lands
  // exactly on the limit, which is still accepted.
  for (size_t i = 1; i < ContentReader::maxObjectDepth; ++i) tip = &makeObject("Link", tip);
  EXPECT_NO_THROW(ContentWriter(&library()).writeTemplate(root));
  // 256 + 5000 gives the 5256 levels in the message. The writer must measure the whole depth and
  // report it, not stop at the first level too many.
  for (int i = 0; i < 5000; ++i) tip = &makeObject("Link", tip);
  try {
    ContentWriter(&library()).writeTemplate(root);
    FAIL() << "no error";
  } catch (const FieldError& e) {
    EXPECT_STREQ(e.what(), "object \"Root\" nests 5256 levels, deeper than 256 (ContentReader::maxObjectDepth)");
  }
}

TEST_F(ContentWriterTest, AReferenceThatWouldReadBackAsAnotherObjectCannotBeWritten) {
  SceneObject& root = makeObject("Root");
  SceneObject& first = makeObject("Twin", &root);
  SceneObject& second = makeObject("Twin", &root);
  SceneObject& slashed = makeObject("A/B", &root);
  auto* holder = root.addComponent<Holder>();
  holder->other = &first;
  // Both twins have the same path, and a path finds the first match, so the first twin can be
  // written as "#Twin".
  EXPECT_EQ(ContentWriter().writeTemplate(root)["components"][0]["fields"]["other"], "#Twin");
  // "#Twin" would lead back to the first twin, and "#A/B" would be read as a child B of A. Both
  // have to throw, since neither text would find its target again.
  for (SceneObject* target : {&second, &slashed}) {
    holder->other = target;
    EXPECT_THROW(ContentWriter().writeTemplate(root), FieldError) << target->name();
  }
}

}  // namespace
}  // namespace engine::testing
