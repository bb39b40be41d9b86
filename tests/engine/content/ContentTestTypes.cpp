/*
 * Binds the test types to the names that content files use for them, so a JSON entry such as
 * "type": "ContentProbe" leads to a C++ class. Each binding is a namespace-scope constant whose
 * constructor does the registering during static initialisation, so no test has to call anything.
 * A text key is paired with a member pointer, and content can set a member only under the key
 * given here.
 */
#include "tests/engine/content/ContentTestTypes.h"

#include "engine/core/TypeRegistry.h"

namespace engine::testing {

// One counter for the whole process. It carries over from test to test unless activations and
// deactivations balance.
int HatModel::liveActivations = 0;

namespace {

// Only value is a field; the callback counters stay unregistered, so content cannot preset them.
// Registering bump as an operation lets a listener name it as "ContentProbe.bump".
const TypeRegistration<Probe, Behaviour> probeType("ContentProbe", [](auto& t) {
  t.field("value", &Probe::value).operation("bump", &Probe::bump);
});

const TypeRegistration<HatModel, Asset> hatType("HatModel", [](auto& t) {
  t.field("id", &HatModel::id)
      .field("price", &HatModel::price)
      .field("next", &HatModel::next)
      .field("templateObject", &HatModel::templateObject);
});

const TypeRegistration<Holder, Behaviour> holderType("ContentHolder", [](auto& t) {
  t.field("model", &Holder::model).field("other", &Holder::other).field("probe", &Holder::probe);
});

// A member added to AllFields also needs a line here, or content files cannot name it.
const TypeRegistration<AllFields, Behaviour> allFieldsType("AllFields", [](auto& t) {
  t.field("flag", &AllFields::flag)
      .field("count", &AllFields::count)
      .field("big", &AllFields::big)
      .field("ratio", &AllFields::ratio)
      .field("precise", &AllFields::precise)
      .field("text", &AllFields::text)
      .field("v2", &AllFields::v2)
      .field("v3", &AllFields::v3)
      .field("v4", &AllFields::v4)
      .field("i2", &AllFields::i2)
      .field("i3", &AllFields::i3)
      .field("turn", &AllFields::turn)
      .field("mood", &AllFields::mood)
      .field("plain", &AllFields::plain)
      .field("numbers", &AllFields::numbers)
      .field("words", &AllFields::words)
      .field("points", &AllFields::points)
      .field("triple", &AllFields::triple)
      .field("inner", &AllFields::inner)
      .field("inners", &AllFields::inners)
      .field("color", &AllFields::color)
      .field("mask", &AllFields::mask)
      .field("object", &AllFields::object)
      .field("transformRef", &AllFields::transformRef)
      .field("probe", &AllFields::probe)
      .field("secondProbe", &AllFields::secondProbe)
      .field("hat", &AllFields::hat)
      .field("otherTemplate", &AllFields::otherTemplate)
      .field("objects", &AllFields::objects)
      .field("onEvent", &AllFields::onEvent)
      .field("onValue", &AllFields::onValue);
});

}  // namespace
}  // namespace engine::testing
