// The material and renderer components: fades with their blend modes and
// queues, swaps and copies by slot, colours, floats, masks, scrolling and
// visibility. All of them change the renderers' own material copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/feedback/FindAndFadeAllMaterials.h"
#include "game/feedback/IsRendererVisible.h"
#include "game/feedback/MaskObject.h"
#include "game/feedback/MaskSkinnedObject.h"
#include "game/feedback/MoveTextureOffsetConstantly.h"
#include "game/feedback/ScriptableRenderer.h"
#include "game/feedback/SetMaskRenderQueue.h"
#include "game/feedback/SetMaterialFloat.h"
#include "game/feedback/SetRendererMaterial.h"
#include "game/feedback/SetRendererMaterialColor.h"
#include "game/feedback/SetRendererMaterialSprite.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Color;

class MaterialComponentsTest : public engine::testing::WorldTest {
 protected:
  engine::Material& material(const std::string& name, Color color = Color::white) {
    // Each material has its own allocation, so the references handed out stay valid when the
    // vector grows.
    owned.push_back(std::make_unique<engine::Material>(nullptr, name));
    owned.back()->setColor(color);
    return *owned.back();
  }
  // A renderer with one slot per material, on a new object (under `parent`).
  engine::MeshRenderer& renderer(const std::string& name, std::vector<engine::Material*> slots,
                                 engine::SceneObject* parent = nullptr) {
    auto* r = makeObject(name, parent).addComponent<engine::MeshRenderer>();
    // The slots come in as plain pointers to keep the calls short, and are turned into the
    // references the renderer takes.
    std::vector<engine::Ref<engine::Material>> refs(slots.begin(), slots.end());
    r->setSharedMaterials(refs);
    return *r;
  }
  // An inactive object with a T, to be switched on by the test.
  template <typename T>
  T& waiting(const std::string& name) {
    engine::SceneObject& o = makeObject(name);
    // Switched off before the component is added, so a test can fill in the fields before
    // activation makes use of them.
    o.setActive(false);
    return *o.addComponent<T>();
  }
  // Looks the operation up by name in the type registry instead of calling the method directly. A
  // failed assertion here only leaves this helper, and the calling test goes on.
  static void call(engine::Object& target, const char* operation, engine::OperationArgument argument) {
    const engine::OperationInfo* op = engine::TypeRegistry::instance().get(target).findOperation(operation);
    ASSERT_NE(op, nullptr) << operation;
    op->call(target, argument);
  }

  std::vector<std::unique_ptr<engine::Material>> owned;
};

TEST_F(MaterialComponentsTest, FadesEndInTheBlendModeAndQueueTheirTargetCalls) {
  struct Case {
    const char* name;
    float targetOpacity;
    // A negative value means no override, so the fade starts from the material's own alpha of 1; 0
    // makes it start invisible.
    float overrideInitialOpacity;
    bool autoAssign;
    bool destroyOnCompletion;
    float alphaAtStart;  // after the first frame's step
    // The queue after the fade: 2000 for an opaque material, 3000 for one left in the fade mode.
    int queue;
    bool fadeKeyword;
    bool componentStays;
  };
  // Only the second case loses its component. The third asks for destroyOnCompletion too, but with
  // blend modes off the component stays. An end at full opacity returns to the opaque queue, while
  // 0.5 has to remain in the fade mode to stay see-through.
  const Case cases[] = {
      {"fade in from invisible ends opaque", 1.0f, 0.0f, true, false, 0.0f, 2000, false, true},
      {"half way stays in the fade mode", 0.5f, -1.0f, true, true, 1.0f, 3000, true, false},
      {"without blend modes nothing but alpha changes", 0.0f, -1.0f, false, true, 1.0f, 2000, false, true},
  };
  engine::Material& stone = material("Stone");
  engine::Material& glass = material("Glass");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& house = makeObject("House");
    house.setActive(false);
    engine::MeshRenderer& walls = renderer("Walls", {&stone, &glass}, &house);
    // The roof hangs below the walls, not directly below the house, so the fade has to reach
    // deeper than the direct children.
    engine::MeshRenderer& roof = renderer("Roof", {&stone}, &walls.object());
    auto* fade = house.addComponent<FindAndFadeAllMaterials>();
    fade->targetOpacity = c.targetOpacity;
    fade->overrideInitialOpacity = c.overrideInitialOpacity;
    fade->autoAssignAppropriateBlendMode = c.autoAssign;
    fade->destroyOnCompletion = c.destroyOnCompletion;
    fade->duration = 1.0f;
    // Turns false once the component is destroyed, which a plain pointer could not tell.
    const engine::Ref<FindAndFadeAllMaterials> alive = fade;
    house.setActive(true);
    world.step();  // starts the fade
    if (c.autoAssign) {
      // While the fade runs, second slots and deeper renderers are in the fade mode as well, even
      // in the case that ends opaque.
      EXPECT_EQ(walls.materials()[1]->renderQueue(), 3000);
      EXPECT_TRUE(roof.material()->isKeywordEnabled("_ALPHABLEND_ON"));
    }
    // One frame of a one second fade moves alpha by about 0.017 if it runs evenly, which the
    // tolerance of 0.05 covers.
    EXPECT_NEAR(walls.material()->color().a, c.alphaAtStart, 0.05f);
    stepSeconds(1.0f);
    for (engine::Material* m : {walls.materials()[0], walls.materials()[1], roof.material()}) {
      EXPECT_FLOAT_EQ(m->color().a, c.targetOpacity) << m->name;
      EXPECT_EQ(m->renderQueue(), c.queue) << m->name;
      EXPECT_EQ(m->isKeywordEnabled("_ALPHABLEND_ON"), c.fadeKeyword) << m->name;
    }
    EXPECT_EQ(static_cast<bool>(alive), c.componentStays);
    engine::destroy(&house);
    stepFrames(1);
  }
  // The fades ended at 0.5 and 0 on the renderers, so an alpha of 1 here shows that they worked on
  // copies.
  EXPECT_FLOAT_EQ(stone.color().a, 1.0f) << "the shared material is left alone";
  EXPECT_EQ(stone.renderQueue(), 2000);
}

TEST_F(MaterialComponentsTest, SlotZeroTakesTheMaterialOtherSlotsCopyItsPropertiesAndSlotsPastTheEndAreRefused) {
  engine::Material& red = material("Red", Color::red);
  red.setFloat("_Glossiness", 0.9f);
  engine::Material& base = material("Base");
  engine::MeshRenderer& target = renderer("Target", {&base, &base});
  // Asking for the materials gives the renderer its own copies. The pointer is kept to show later
  // that slot 1 never receives another material, only new properties.
  engine::Material* ownSecond = target.materials()[1];
  const struct {
    int index;
    bool replaced0;
    bool copied1;
    bool logged;
  } cases[] = {{1, false, true, false}, {0, true, true, false}, {2, true, true, true}, {-1, true, true, true}};
  // The cases share one target, so their results add up. Index 1 copies red into the second slot,
  // index 0 then replaces the first, and the refused 2 and -1 leave both as they were; that is why
  // replaced0 and copied1 stay true in the later rows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // Cleared each round, so that a refusal logged for one index is not counted for the next.
    log.clear();
    auto& set = waiting<SetRendererMaterial>("Set");
    set.material = &red;
    set.renderer = &target;
    set.materialIndex = c.index;
    set.object().setActive(true);
    // Red itself, or the renderer's copy of it once a test line asked for the copies.
    EXPECT_EQ(target.sharedMaterials()[0]->name.rfind("Red", 0) == 0, c.replaced0);
    EXPECT_EQ(target.materials()[1], ownSecond) << "the slot keeps its own material";
    EXPECT_EQ(ownSecond->color() == Color::red, c.copied1);
    EXPECT_EQ(target.sharedMaterials().size(), 2u);
    EXPECT_EQ(log.contains("past the renderer's 2 material slot(s)"), c.logged);
  }
  // The float came along with the colour, so the copy covers more than the main colour.
  EXPECT_FLOAT_EQ(ownSecond->getFloat("_Glossiness"), 0.9f);
}

TEST_F(MaterialComponentsTest, MaterialFloatsAreSetBySlotFromListenerListsAndOnActivation) {
  engine::Material& base = material("Base");
  engine::MeshRenderer& target = renderer("Target", {&base, &base});
  auto& set = waiting<SetMaterialFloat>("Gloss");
  set.renderer = &target;
  set.materialIndex = 1;
  set.propertyName = "_Glossiness";
  set.value = 0.25f;
  // Makes the activation below write the value, with no call to setValue.
  set.assignOnEnable = true;
  set.object().setActive(true);
  EXPECT_FLOAT_EQ(target.materials()[1]->getFloat("_Glossiness"), 0.25f);
  call(set, "setValue", 0.75f);
  // The operation stores the new value in the field as well as writing it to the material.
  EXPECT_FLOAT_EQ(set.value, 0.75f);
  EXPECT_FLOAT_EQ(target.materials()[1]->getFloat("_Glossiness"), 0.75f);
  EXPECT_FLOAT_EQ(target.materials()[0]->getFloat("_Glossiness"), base.getFloat("_Glossiness"));

  // The renderer has slots 0 and 1, so 3 is refused with a log line and the last value, 0.75,
  // stays in slot 1.
  set.materialIndex = 3;
  set.setValue(0.1f);
  EXPECT_TRUE(log.contains("SetMaterialFloat on Gloss: material index 3 is past the renderer's 2 material slot(s)"));
  EXPECT_FLOAT_EQ(target.materials()[1]->getFloat("_Glossiness"), 0.75f);
}

TEST_F(MaterialComponentsTest, RendererColourKeepsIgnoredChannelsAndTweensWhenGivenTime) {
  const Color start{0.1f, 0.2f, 0.3f, 0.4f};
  const struct {
    const char* name;
    // The flags are listed with alpha first, unlike the colours, whose order is red, green, blue,
    // alpha. A true flag keeps that channel of the start colour: in the last case red stays 0.1
    // and blue 0.3, while green and alpha go to yellow's 1.
    bool a, r, g, b;
    float duration;
    Color expected;
  } cases[] = {
      {"all channels at once", false, false, false, false, 0.0f, {1, 1, 0, 1}},
      {"alpha kept", true, false, false, false, 0.0f, {1, 1, 0, 0.4f}},
      {"red and blue kept, tweened", false, true, false, true, 0.5f, {0.1f, 1, 0.3f, 1}},
  };
  engine::Material& base = material("Base", start);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& set = waiting<SetRendererMaterialColor>("Paint");
    // Placed on the component's own object while its renderer field is left empty, so activation
    // has to find it.
    auto* own = set.object().addComponent<engine::MeshRenderer>();
    own->setSharedMaterial(&base);
    set.color = Color::yellow;
    set.ignoreA = c.a;
    set.ignoreR = c.r;
    set.ignoreG = c.g;
    set.ignoreB = c.b;
    set.duration = c.duration;
    set.object().setActive(true);
    EXPECT_EQ(set.renderer.get(), own) << "found on its own object and kept";
    if (c.duration > 0.0f) {
      // With a duration, activation alone changes nothing; the colour moves only once time is
      // stepped.
      EXPECT_EQ(own->material()->color(), start) << "not yet";
      stepSeconds(c.duration);
    }
    const Color got = own->material()->color();
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
  }
  EXPECT_EQ(base.color(), start);
}

// Through the operations content names, with a colour argument.
TEST_F(MaterialComponentsTest, ScriptableRendererMultipliesAllFourChannelsOfTheEmission) {
  engine::Material& base = material("Base");
  engine::MeshRenderer& lamp = renderer("Lamp", {&base});
  auto* setters = lamp.object().addComponent<ScriptableRenderer>();
  // Filled in as soon as the component is added, without a frame or an activation in between.
  ASSERT_EQ(setters->renderer.get(), &lamp);
  const engine::TypeInfo& type = engine::TypeRegistry::instance().get("ScriptableRenderer");
  const Color c{0.1f, 0.2f, 0.3f, 0.5f};
  const struct {
    const char* operation;
    float factor;
  } cases[] = {{"setEmissionColor", 1.0f},
               {"setEmissionColorWithDoubleIntensity", 2.0f},
               {"setEmissionColorWithTripleIntensity", 3.0f}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.operation);
    const engine::OperationInfo* operation = type.findOperation(k.operation);
    ASSERT_NE(operation, nullptr);
    operation->call(*setters, engine::OperationArgument(c));
    const Color got = lamp.material()->getColor("_EmissionColor");
    EXPECT_FLOAT_EQ(got.r, c.r * k.factor);
    // At triple intensity an alpha of 0.5 becomes 1.5, so the channels are multiplied without
    // being held to 1.
    EXPECT_FLOAT_EQ(got.a, c.a * k.factor) << "alpha too";
  }
  type.findOperation("setMaterialColor")->call(*setters, engine::OperationArgument(Color::green));
  setters->setMaterialPropertyValue("_Metallic", 0.6f);
  EXPECT_EQ(lamp.material()->color(), Color::green);
  EXPECT_FLOAT_EQ(lamp.material()->getFloat("_Metallic"), 0.6f);
  EXPECT_EQ(base.getColor("_EmissionColor"), Color::black);
}

TEST_F(MaterialComponentsTest, MasksAndMaskedObjectsTakeTheirQueues) {
  engine::Material& base = material("Base");
  // Two slots, because the mask's queue has to reach every material of its renderer.
  engine::MeshRenderer& mask = renderer("Mask", {&base, &base});
  auto& queue = waiting<SetMaskRenderQueue>("Queue");
  queue.renderer = &mask;
  queue.object().setActive(true);
  engine::MeshRenderer& masked = renderer("Masked", {&base});
  masked.object().addComponent<MaskObject>();
  engine::SceneObject& skin = makeObject("Skin");
  auto* skinned = skin.addComponent<engine::SkinnedMeshRenderer>();
  skinned->setSharedMaterial(&base);
  skin.addComponent<MaskSkinnedObject>();
  // The masked objects were active from the beginning, so a frame passes to let their components
  // start before the queues are read.
  stepFrames(1);
  EXPECT_EQ(mask.materials()[0]->renderQueue(), 3000);
  EXPECT_EQ(mask.materials()[1]->renderQueue(), 3000);
  // Masked objects sit two places after the mask, at 3002 against 3000, for plain and skinned
  // renderers alike.
  EXPECT_EQ(masked.material()->renderQueue(), 3002);
  EXPECT_EQ(skinned->material()->renderQueue(), 3002);
  EXPECT_EQ(base.renderQueue(), 2000);
}

TEST_F(MaterialComponentsTest, SpritesScrollingAndVisibility) {
  engine::Material& base = material("Base");
  engine::MeshRenderer& board = renderer("Board", {&base});
  engine::Texture2D picture(2, 2);
  auto& sprite = waiting<SetRendererMaterialSprite>("Sprite");
  sprite.sprite = &picture;
  sprite.renderer = &board;
  sprite.object().setActive(true);
  EXPECT_EQ(board.material()->mainTexture(), &picture);

  auto& scroll = waiting<MoveTextureOffsetConstantly>("Scroll");
  scroll.renderer = &board;
  scroll.speedPerSecond = {0.5f, -1.0f};
  scroll.object().setActive(true);
  // The offset is speed times elapsed time: 0.5 and -1.0 after one second. It is not wrapped into
  // the range 0 to 1, or y would read 0.
  stepSeconds(1.0f);
  EXPECT_NEAR(board.material()->mainTextureOffset().x, 0.5f, 1e-4f);
  EXPECT_NEAR(board.material()->mainTextureOffset().y, -1.0f, 1e-4f);

  makeObject("Camera").addComponent<engine::Camera>();
  // The camera was left at the origin looking along positive z, so 5 lies in front of it and the
  // -5 further down lies behind.
  board.transform().setPosition({0, 0, 5});
  auto* visible = board.object().addComponent<IsRendererVisible>();
  visible->renderer = &board;
  stepFrames(1);
  EXPECT_TRUE(visible->isVisible);
  board.transform().setPosition({0, 0, -5});
  // Visibility is worked out as frames run, so the move shows only after a step.
  stepFrames(1);
  EXPECT_FALSE(visible->isVisible);
}

}  // namespace
}  // namespace vandoly
