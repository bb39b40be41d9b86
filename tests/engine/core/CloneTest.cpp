/*
 * Tests instantiate, which copies an object tree together with its registered fields. References
 * into the tree must point to the matching objects in the copy, while references to anything else
 * keep their target. Holder gives each kind of reference a place: direct, inside a nested record
 * and inside a list. The last test covers the lookups by name in TypeRegistry, where Holder's
 * registration also ends up.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// A record held by value inside Holder, so copying has to descend into it to find the anchor
// reference.
struct Tuning {
  float speed = 1.0f;
  Ref<Transform> anchor;
  static void describe(RecordBuilder<Tuning>& r) { r.field("speed", &Tuning::speed).field("anchor", &Tuning::anchor); }
};

class Holder : public Behaviour {
 public:
  int stored = 0;
  Ref<SceneObject> inside;
  Ref<SceneObject> outside;
  Tuning tuning;
  std::vector<Ref<Transform>> points;
  int runtimeCounter = 0;  // not a field
  // Stores whether the reference was already set when onCreate ran, which cannot be told
  // afterwards.
  bool sawInsideOnCreate = false;
  void onCreate() override { sawInsideOnCreate = static_cast<bool>(inside); }
};

// Registered members are the ones copied. runtimeCounter and sawInsideOnCreate are left out, so a
// copy starts with their initial values.
const TypeRegistration<Holder, Behaviour> holderType("CloneHolder", [](auto& t) {
  t.field("stored", &Holder::stored)
      .field("inside", &Holder::inside)
      .field("outside", &Holder::outside)
      .field("tuning", &Holder::tuning)
      .field("points", &Holder::points);
});

class CloneTest : public testing::WorldTest {};

TEST_F(CloneTest, CopiesFieldsRemapsInnerReferencesAndResetsRunTimeState) {
  SceneObject& elsewhere = makeObject("elsewhere");
  SceneObject& templ = makeObject("template");
  SceneObject& child = makeObject("child", &templ);
  auto* h = templ.addComponent<Holder>();
  h->stored = 7;
  h->inside = &child;
  h->outside = &elsewhere;
  h->tuning.speed = 3.0f;
  h->tuning.anchor = &child.transform();
  // One entry lies inside the template and one outside, so a single list needs both treatments.
  h->points = {&child.transform(), &elsewhere.transform()};
  h->runtimeCounter = 99;
  h->setEnabled(false);

  SceneObject* copy = instantiate(templ);
  auto* c = copy->getComponent<Holder>();
  ASSERT_NE(c, nullptr);
  SceneObject* copiedChild = &copy->transform().child(0)->object();
  EXPECT_EQ(copy->name(), "template(Clone)");
  EXPECT_EQ(c->stored, 7);
  // Compared with the copy's own child: if it still pointed at the template's child, changing the
  // copy would reach into the template.
  EXPECT_EQ(c->inside.get(), copiedChild);
  EXPECT_EQ(c->outside.get(), &elsewhere);
  EXPECT_FLOAT_EQ(c->tuning.speed, 3.0f);
  EXPECT_EQ(c->tuning.anchor.get(), &copiedChild->transform());
  EXPECT_EQ(c->points[0].get(), &copiedChild->transform());
  EXPECT_EQ(c->points[1].get(), &elsewhere.transform());
  // The template holds 99 here, but an unregistered member is not carried over.
  EXPECT_EQ(c->runtimeCounter, 0);
  // The enabled switch is copied although Holder's registration does not list it.
  EXPECT_FALSE(c->enabled());
}

TEST_F(CloneTest, FieldsAreInPlaceBeforeCreation) {
  SceneObject& templ = makeObject("template");
  SceneObject& child = makeObject("child", &templ);
  templ.addComponent<Holder>()->inside = &child;
  // The template is active, so the copy's onCreate runs inside this call, and the fields have to
  // be copied before it.
  SceneObject* copy = instantiate(templ);
  EXPECT_TRUE(copy->getComponent<Holder>()->sawInsideOnCreate);
}

TEST_F(CloneTest, InactiveTemplateGivesInactiveCopyAndStaysMutable) {
  SceneObject& templ = makeObject("template");
  auto* h = templ.addComponent<Holder>();
  templ.setActive(false);
  SceneObject* first = instantiate(templ);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(first->getComponent<Holder>()->sawInsideOnCreate);
  // Changed after the first copy was made, so the second copy shows that each call reads the
  // template's present state.
  h->stored = 42;
  // The optional second argument becomes the parent of the new copy.
  SceneObject* second = instantiate(templ, &first->transform());
  EXPECT_EQ(second->getComponent<Holder>()->stored, 42);
  EXPECT_EQ(second->transform().parent(), &first->transform());
}

TEST_F(CloneTest, UnknownTypeNamesFailWithTheName) {
  // For an unknown type, find gives null while get throws, and the thrown message has to contain
  // the name that was asked for.
  EXPECT_EQ(TypeRegistry::instance().find("NoSuchType"), nullptr);
  try {
    TypeRegistry::instance().get("NoSuchType");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchType"), std::string::npos);
  }
  EXPECT_EQ(TypeRegistry::instance().get("CloneHolder").findField("nope"), nullptr);
  // CloneHolder does not register enabled itself; the lookup also reaches the fields of its base,
  // Behaviour.
  EXPECT_NE(TypeRegistry::instance().get("CloneHolder").findField("enabled"), nullptr);
}

}  // namespace
}  // namespace engine
