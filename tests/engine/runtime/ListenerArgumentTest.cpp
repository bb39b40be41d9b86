// Colour and vector arguments of listener lists: constants read in the field
// forms of Color and Vec3, and the list's own argument passed on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/ListenerList.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class Paint : public Behaviour {
 public:
  // The starting values matter: the test of wrong argument kinds checks that black and the zero
  // offset are left unchanged.
  Color color = Color::black;
  Vec3 offset{0.0f};
  void setColor(Color c) { color = c; }
  void setOffset(Vec3 v) { offset = v; }
};

const TypeRegistration<Paint, Behaviour> paintType("ListenerPaint", [](auto& t) {
  t.operation("setColor", &Paint::setColor).operation("setOffset", &Paint::setOffset);
});

// Resolves "#Paint" to the one object of the test.
class OneObjectContext : public ReadContext, public WriteContext {
 public:
  explicit OneObjectContext(SceneObject& o) : object(o) {}
  Object* resolve(const std::string& reference) override {
    // An unknown reference fails the read, so a misspelt target in a test's text cannot pass
    // unnoticed.
    if (reference != "#Paint") throw FieldError("no object " + reference);
    return &object;
  }
  // Ignores its argument, which is enough because the written target is the one object known here.
  std::string referenceTo(const Object*) override { return "#Paint"; }
  SceneObject& object;
};

class ListenerArgumentTest : public testing::WorldTest {
 protected:
  // Members are initialised in the order they are declared, and both `paint` and `ctx` need the
  // object, so it has to stay first.
  SceneObject& paintObject = makeObject("Paint");
  Paint* paint = paintObject.addComponent<Paint>();
  OneObjectContext ctx{paintObject};

  template <typename... Args>
  ListenerList<Args...> read(const char* text) {
    ListenerList<Args...> list;
    // Turns targets into pointers while reading, so the returned list can be invoked without the
    // context.
    FieldCodec<ListenerList<Args...>>::read(Json::parse(text), list, ctx);
    return list;
  }
};

TEST_F(ListenerArgumentTest, ConstantsInTheFieldFormsReachColourAndVectorOperations) {
  struct Case {
    const char* calls;
    Color color;
  };
  // Three numbers leave alpha at 1, four set it, and a text gives two hex digits per channel: 80
  // is 128, so alpha is 128 / 255, about 0.5.
  for (const Case& c : {Case{R"([{"target": "#Paint", "operation": "setColor", "argument": [1, 0.5, 0]}])",
                             Color(1.0f, 0.5f, 0.0f, 1.0f)},
                        Case{R"([{"target": "#Paint", "operation": "setColor", "argument": [0, 0, 1, 0.25]}])",
                             Color(0.0f, 0.0f, 1.0f, 0.25f)},
                        Case{R"([{"target": "#Paint", "operation": "setColor", "argument": "#FF000080"}])",
                             Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f)}}) {
    SCOPED_TRACE(c.calls);
    // A list without parameters has nothing of its own to pass on, so the colour can only come
    // from the stored constant.
    read<>(c.calls).invoke();
    EXPECT_FLOAT_EQ(paint->color.r, c.color.r);
    EXPECT_FLOAT_EQ(paint->color.g, c.color.g);
    EXPECT_FLOAT_EQ(paint->color.b, c.color.b);
    EXPECT_FLOAT_EQ(paint->color.a, c.color.a);
  }
  read<>(R"([{"target": "#Paint", "operation": "setOffset", "argument": [1, 2, 3]}])").invoke();
  EXPECT_EQ(paint->offset, Vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(ListenerArgumentTest, AListPassesItsOwnColourOrVectorOnAndAConstantWins) {
  // With no "argument" in the text, the operation receives whatever the list is invoked with.
  auto colours = read<Color>(R"([{"target": "#Paint", "operation": "ListenerPaint.setColor"}])");
  colours.invoke(Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_FLOAT_EQ(paint->color.g, 0.4f);
  EXPECT_FLOAT_EQ(paint->color.a, 0.8f);

  // The first call sets the offset to (4, 5, 6) and the second replaces it with its constant (0,
  // 9, 0). The constant belongs to that one call, so the listener added below still hears (4, 5,
  // 6).
  auto vectors = read<Vec3>(R"([{"target": "#Paint", "operation": "setOffset"},
                                {"target": "#Paint", "operation": "setOffset", "argument": [0, 9, 0]}])");
  Vec3 heard{0.0f};
  vectors.add([&](Vec3 v) { heard = v; });
  vectors.invoke(Vec3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(paint->offset, Vec3(0.0f, 9.0f, 0.0f)) << "the constant of the second call came last";
  EXPECT_EQ(heard, Vec3(4.0f, 5.0f, 6.0f));
}

TEST_F(ListenerArgumentTest, WrongKindsAreLoggedAndSkippedAndMalformedConstantsFailTheRead) {
  // All three constants can be read; the mismatch shows only when the operation is called. Four
  // numbers do not fit a Vec3, "red" is not a colour in hex form, and true is no colour at all.
  // Each is logged once, and one bad call does not stop the next.
  read<>(R"([{"target": "#Paint", "operation": "setOffset", "argument": [1, 2, 3, 4]},
            {"target": "#Paint", "operation": "setColor", "argument": "red"},
            {"target": "#Paint", "operation": "setColor", "argument": true}])")
      .invoke();
  EXPECT_EQ(paint->offset, Vec3(0.0f));
  EXPECT_FLOAT_EQ(paint->color.r, 0.0f);
  EXPECT_EQ(log.count("takes"), 3);

  // Two numbers, or an array with a text in it, form neither a vector nor a colour, so these fail
  // while being read and no list is produced.
  for (const char* bad : {R"([{"target": "#Paint", "operation": "setOffset", "argument": [1, 2]}])",
                          R"([{"target": "#Paint", "operation": "setOffset", "argument": [1, "y", 3]}])"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(read<>(bad), FieldError);
  }
}

TEST_F(ListenerArgumentTest, ColourAndVectorConstantsWriteBackInTheirFieldForms) {
  // The colour is given as text on purpose: it is kept as text and turned into a colour only for
  // the call, so writing returns the same characters.
  auto list = read<>(R"([{"target": "#Paint", "operation": "setColor", "argument": "#00FF00"},
                         {"target": "#Paint", "operation": "setOffset", "argument": [1, 2, 3]}])");
  const Json written = FieldCodec<ListenerList<>>::write(list, ctx);
  EXPECT_EQ(written[0]["argument"], Json::parse("\"#00FF00\"")) << "a text stays a text";
  EXPECT_EQ(written[1]["argument"], Json::parse("[1.0, 2.0, 3.0]"));
  // Once the argument is a real Color and not a text, it is written as four numbers, alpha
  // included.
  list.persistentCalls[0].argument = Color(1.0f, 0.0f, 0.0f, 0.5f);
  EXPECT_EQ(FieldCodec<ListenerList<>>::write(list, ctx)[0]["argument"], Json::parse("[1.0, 0.0, 0.0, 0.5]"));
}

}  // namespace
}  // namespace engine
