/*
 * Builds a UI screen from JSON text and follows it into a running scene: layout at twice the
 * reference size, a scripted tap that reaches a handler named in the content, and a copy whose
 * references stay inside the copy. The fixture's loader creates the objects first, reads their
 * fields second and then hands over the root. The last test needs no world; it looks up component
 * types in the registry and checks the field names that content can use.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentReader.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class ClickCounter : public Behaviour {
 public:
  int clicks = 0;
  void count() { ++clicks; }
};
// Runs during static initialisation, before the tests, so the reader can find the type by name.
// Content uses the registered name, not the C++ one: "UiClickCounter.count" is this type name, a
// dot and the operation name below.
const TypeRegistration<ClickCounter, Behaviour> counterType("UiClickCounter", [](auto& t) {
  t.operation("count", &ClickCounter::count);
});

// The screen has to be self-contained. Its references start with "#" and are resolved inside the
// document, so a lookup that gets here has left it, and the throw ends the load.
class NoOutsideReferences : public ReferenceResolver {
 public:
  Object* resolveOutside(const ReferenceText&) override { throw FieldError("no outside references here"); }
};

// A portrait screen laid out for 540 x 960 and scaled up to the 1080 x 1920 screen.
const char* kScreen = R"({
  "name": "Screen",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "fields": {"sortingOrder": 2}},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [540, 960]}},
    {"type": "UiClickCounter"}],
  "children": [
    {"name": "Continue", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                           "sizeDelta": [200, 80], "anchoredPosition": [-20, 20]}},
      {"type": "Image", "fields": {"sprite": "ButtonBlue", "color": "#3366FFFF"}},
      {"type": "Button", "fields": {"onClick": [{"target": "#", "operation": "UiClickCounter.count"}]}}],
     "children": [
      {"name": "Label", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Text", "fields": {"text": "<b>CONTINUE</b>", "fontSize": 30, "resizeTextForBestFit": true,
                                    "horizontalOverflow": "Overflow", "raycastTarget": false}}]}]},
    {"name": "Volume", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [300, 30]}},
      {"type": "Image"},
      {"type": "Slider", "fields": {"fillRect": "#Volume/Fill", "value": 0.5}}],
     "children": [{"name": "Fill", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]}}]}]}]
})";

class UiContentTest : public testing::UiTest {
 protected:
  // Order matters: the slider's fillRect names "#Volume/Fill", an object that comes later in the
  // text, so the objects are built before fields are read. The text holds a single root, hence
  // front(); it is moved out before the reader goes away, and the caller owns it.
  std::unique_ptr<SceneObject> load() {
    ContentReader reader("Screens/Screen", "Screen.json", Json::parse(kScreen));
    reader.build();
    NoOutsideReferences outside;
    reader.readFields(outside);
    return std::move(reader.takeRoots().front());
  }
};

TEST_F(UiContentTest, ScreenFromContentIsLaidOutAndTappable) {
  SceneObject* screen = scene.addRoot(load());
  // The button's onClick target "#" is the document's root, so a tap is counted on this component.
  auto* counter = screen->getComponent<ClickCounter>();
  // The button's lower-right corner sits 20 units (40 pixels) in from the screen's lower-right corner.
  auto* button = screen->transform().find("Continue")->object().getComponent<Button>();
  // The scale is 1080 / 540 = 2, so 200 x 80 units become 400 x 160 pixels. With pivot and anchors
  // at the lower right, the right edge is at 1080 - 40 = 1040 and x starts at 640.
  EXPECT_EQ(UiSpace::screenRect(button->rectTransform(), nullptr), Rect(1080 - 40 - 400, 40, 400, 160));

  // (700, 100) lies inside the button, which covers x 640 to 1040 and y 40 to 200; (10, 10) lies
  // outside. The six frames below reach past the last entry, at 4.
  world.system<InputSystem>().play(
      InputScript::parse("0 touch down 0 700 100\n1 touch up 0\n"
                         "3 touch down 0 10 10\n4 touch up 0\n"));
  stepFrames(6);
  EXPECT_EQ(counter->clicks, 1);  // the second tap missed

  auto* label = screen->transform().find("Continue/Label")->object().getComponent<Text>();
  EXPECT_EQ(label->plainText(), "CONTINUE");
  EXPECT_FLOAT_EQ(label->pixelsPerUnit(), 2.0f);
  EXPECT_GT(label->fontSizeUsedForBestFit(), 0);

  auto* slider = screen->transform().find("Volume")->object().getComponent<Slider>();
  EXPECT_EQ(slider->fillRect.get(), screen->transform().find("Volume/Fill")->object().getComponent<RectTransform>());
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(UiContentTest, InstantiatedScreenKeepsItsLayoutAndItsOwnReferences) {
  // Not added to the scene, unlike in the test above; this pointer keeps the template alive until
  // the test ends.
  std::unique_ptr<SceneObject> screenTemplate = load();
  SceneObject* copy = instantiate(*screenTemplate, nullptr, false);
  auto* slider = copy->transform().find("Volume")->object().getComponent<Slider>();
  auto* fill = copy->transform().find("Volume/Fill")->object().getComponent<RectTransform>();
  // A plain field copy would leave this slider pointing at the template's fill. The reference has
  // to move to the matching object in the copy.
  EXPECT_EQ(slider->fillRect.get(), fill);
  EXPECT_EQ(fill->anchorMax(), Vec2(0.5f, 1.0f));
  auto* button = copy->transform().find("Continue")->object().getComponent<RectTransform>();
  EXPECT_EQ(button->anchoredPosition(), Vec2(-20, 20));
  EXPECT_EQ(copy->getComponent<Canvas>()->sortingOrder, 2);
  auto* image = copy->transform().find("Continue")->object().getComponent<Image>();
  EXPECT_EQ(image->sprite, "ButtonBlue");
  // 0x66 is 102, and 102 / 255 = 0.4.
  EXPECT_NEAR(image->color.g, 0.4f, 1e-3f);
}

// The lists name what must exist; further fields on a type do not fail the test.
TEST(UiRegistration, EveryCanvasComponentIsRegisteredWithItsFields) {
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  };
  for (const Case& c :
       {Case{"RectTransform", {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"}},
        Case{"Canvas", {"renderMode", "sortingOrder", "overrideSorting", "worldCamera", "scaleFactor"}},
        Case{"CanvasScaler", {"uiScaleMode", "referenceResolution", "screenMatchMode", "matchWidthOrHeight"}},
        Case{"CanvasGroup", {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"}},
        Case{"Image",
             {"color", "raycastTarget", "raycastPadding", "material", "sprite", "type", "fillMethod", "fillAmount",
              "fillOrigin", "fillClockwise"}},
        Case{"RawImage", {"texture", "uvRect"}},
        Case{"Text",
             {"text", "fontSize", "supportRichText", "resizeTextForBestFit", "resizeTextMinSize", "resizeTextMaxSize",
              "horizontalOverflow"}},
        Case{"Mask", {"showMaskGraphic"}}, Case{"Button", {"interactable", "targetGraphic", "onClick"}},
        Case{"Toggle", {"isOn", "graphic", "onValueChanged"}},
        Case{"Slider", {"fillRect", "handleRect", "direction", "minValue", "maxValue", "value", "onValueChanged"}},
        Case{"InputField", {"textComponent", "characterLimit", "contentType", "text", "onEndEdit"}},
        Case{"CircleShape", {"fill", "borderWidth", "segments"}}, Case{"PolygonShape", {"sides", "rotation"}},
        Case{"LineGraphic", {"points", "lineThickness", "relativeSize"}},
        Case{"Joystick", {"handleRange", "deadZone", "axisOptions", "snapX", "snapY", "handle"}}}) {
    const TypeInfo& info = TypeRegistry::instance().get(c.type);
    EXPECT_TRUE(info.factory) << c.type;
    for (const char* field : c.fields) EXPECT_NE(info.findField(field), nullptr) << c.type << "." << field;
  }
}

}  // namespace
}  // namespace engine
