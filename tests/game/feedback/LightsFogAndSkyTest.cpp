// The lights, fog and sky components: what each sets, what it puts back, and
// the endless colour effects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/feedback/ColorUtils.h"
#include "game/feedback/EnableFog.h"
#include "game/feedback/EnableSkybox.h"
#include "game/feedback/RainbowColorEffect.h"
#include "game/feedback/SetLightIntensity.h"
#include "game/feedback/SetLightingIntensity.h"
#include "game/feedback/SetSkyboxMaterial.h"
#include "game/feedback/StrobeLightEffect.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Color;
using engine::RenderSettings;

// Compares channel by channel, alpha included, and each difference must be strictly below the
// tolerance.
bool nearColor(const Color& a, const Color& b, float tolerance) {
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance &&
         std::abs(a.a - b.a) < tolerance;
}

class LightsFogAndSkyTest : public engine::testing::WorldTest {
 protected:
  // Starts with a solid colour background so that a component's switch to the skybox shows up as a
  // change.
  engine::Camera& mainCamera() {
    engine::SceneObject& o = makeObject("Main Camera");
    o.setTag("MainCamera");
    auto* camera = o.addComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    return *camera;
  }
  // Hands the renderer the fixture's shared material, which lets a test prove afterwards that an
  // effect wrote to the renderer's own copy and not to this one.
  engine::MeshRenderer& lamp(const std::string& name) {
    auto* renderer = makeObject(name).addComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(&shared);
    return *renderer;
  }
  engine::Material shared{nullptr, "Lamp"};
  engine::Material sky{nullptr, "Sky"};
  engine::Material oldSky{nullptr, "Old sky"};
};

TEST_F(LightsFogAndSkyTest, SceneSettingsAreSetAndPutBackByTheirRestoreRules) {
  struct Case {
    std::string name;
    std::function<void(engine::SceneObject&)> add;  // the component, set up on an inactive object
    std::function<void()> expectSet;
    std::function<void()> expectRestored;
    // Also decides how far a case runs: components that act on activation would set their values
    // again in the second round, so the once-only checks are skipped for them.
    bool actsBeforeStart;  // set on activation rather than at the start
  };
  engine::Camera& camera = mainCamera();
  const Case cases[] = {
      {"fog, on before, is left off",
       [](engine::SceneObject& o) {
         // The values to be restored are set before the component is added, and on an inactive
         // object, so they are in place when it is activated.
         RenderSettings::setFog(true);
         RenderSettings::setFogColor(Color::red);
         RenderSettings::setFogDensity(0.05f);
         auto* fog = o.addComponent<EnableFog>();
         fog->color = Color::white;
         fog->density = 0.2f;
       },
       [] {
         EXPECT_TRUE(RenderSettings::fog());
         EXPECT_EQ(RenderSettings::fogColor(), Color::white);
         EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.2f);
       },
       [] {
         // Colour and density go back to red and 0.05, but the fog switch does not go back to the
         // true it had before.
         EXPECT_FALSE(RenderSettings::fog());
         EXPECT_EQ(RenderSettings::fogColor(), Color::red);
         EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.05f);
       },
       true},
      {"fog kept without restoreOnDisable",
       [](engine::SceneObject& o) {
         RenderSettings::setFog(false);
         auto* fog = o.addComponent<EnableFog>();
         fog->color = Color::green;
         fog->restoreOnDisable = false;
       },
       [] { EXPECT_TRUE(RenderSettings::fog()); },
       [] {
         EXPECT_TRUE(RenderSettings::fog());
         EXPECT_EQ(RenderSettings::fogColor(), Color::green);
       },
       true},
      {"ambient intensity",
       [](engine::SceneObject& o) {
         RenderSettings::setAmbientIntensity(1.0f);
         o.addComponent<SetLightingIntensity>()->intensity = 2.5f;
       },
       [] { EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 2.5f); },
       [] { EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 1.0f); }, false},
      {"skybox clear flags",
       [&camera](engine::SceneObject& o) {
         // Set here and not once outside, because this function runs again for the early object
         // and must begin from the same state.
         camera.clearFlags = engine::CameraClearFlags::SolidColor;
         o.addComponent<EnableSkybox>();
       },
       [&camera] { EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::Skybox); },
       [&camera] { EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::SolidColor); }, false},
      {"skybox material",
       [this](engine::SceneObject& o) {
         RenderSettings::setSkybox(&oldSky);
         o.addComponent<SetSkyboxMaterial>()->material = &sky;
       },
       [this] { EXPECT_EQ(RenderSettings::skybox(), &sky); },
       [this] { EXPECT_EQ(RenderSettings::skybox(), &oldSky); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& o = makeObject(c.name);
    // Inactive while the component is added and its fields are filled in; otherwise activation
    // would come before the values.
    o.setActive(false);
    c.add(o);
    o.setActive(true);
    // One frame lets the start run, which the components with actsBeforeStart false need before
    // they set anything.
    stepFrames(1);
    c.expectSet();
    o.setActive(false);
    c.expectRestored();
    if (c.actsBeforeStart) continue;

    // Only once after a start: a second round restores nothing.
    o.setActive(true);
    // Activated a second time, the component leaves the restored value in place, so the
    // deactivation that follows has nothing to undo.
    c.expectRestored();  // the start is over; nothing is set again
    o.setActive(false);
    c.expectRestored();

    // Switched off before it ever started: nothing set, nothing put back.
    engine::SceneObject& early = makeObject(c.name + " early");
    early.setActive(false);
    c.add(early);
    early.setActive(true);
    // No frame passes between the two switches, so the start never runs.
    early.setActive(false);
    c.expectRestored();
  }
}

TEST_F(LightsFogAndSkyTest, SetLightingIntensityDeactivatedBeforeItsStartLeavesALaterChangeAlone) {
  engine::SceneObject& o = makeObject("Dim");
  o.setActive(false);
  o.addComponent<SetLightingIntensity>()->intensity = 0.2f;
  o.setActive(true);
  // Changed while the component is active but not yet started. A restore of a value it never saved
  // would overwrite this 3.0.
  RenderSettings::setAmbientIntensity(3.0f);
  o.setActive(false);
  EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 3.0f);
}

TEST_F(LightsFogAndSkyTest, LightIntensityIsTweenedOnActivation) {
  auto* light = makeObject("Sun").addComponent<engine::Light>();
  engine::SceneObject& o = makeObject("Brighten");
  o.setActive(false);
  auto* set = o.addComponent<SetLightIntensity>();
  set->light = light;
  set->intensity = 3.0f;
  set->duration = 1.0f;
  o.setActive(true);
  // Steps exactly the tween's duration, after which the intensity must be the target itself and
  // not just close to it.
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(light->intensity, 3.0f);
}

TEST_F(LightsFogAndSkyTest, TheRainbowCyclesItsOwnMaterialCopyThroughTheDarkenedDefaultsForEver) {
  engine::MeshRenderer& renderer = lamp("Rainbow");
  auto* rainbow = renderer.object().addComponent<RainbowColorEffect>();
  ASSERT_EQ(rainbow->colors.size(), 5u);
  // Copied up front, so the expected colours do not depend on what the effect does with its list.
  const std::vector<Color> cycle = rainbow->colors;
  // A frame before each colour's end (the frame a loop ends in puts the
  // sequence back to its start).
  stepFrames(1);  // starts, and the first colour moves in that frame
  for (int step = 0; step < 7; ++step) {  // past the end of the list: back to the first
    // With the first frame above, the samples fall at frames 29, 59, 89 and so on up to 209, each
    // one frame short of a multiple of 30. Steps 5 and 6 therefore compare with colours 0 and 1
    // again.
    stepFrames(step == 0 ? 28 : 30);
    const Color expected = ColorUtils::set(cycle[step % 5]).intensity(-0.25f).get();
    // The tolerance leaves room for the one frame of movement still missing at each sample.
    EXPECT_TRUE(nearColor(renderer.material()->getColor("_EmissionColor"), expected, 2e-3f))
        << step << ": " << renderer.material()->getColor("_EmissionColor");
  }
  // 0.8409 is 2 to the power of -0.25, so an intensity of -0.25 scales a full channel by that
  // factor. The check pins the number itself, since the loop above uses the same function for its
  // expected values.
  EXPECT_NEAR(ColorUtils::set(cycle[0]).intensity(-0.25f).get().r, 0.8409f, 1e-4f);
  EXPECT_EQ(shared.getColor("_EmissionColor"), Color::black) << "the shared material is left alone";
}

TEST_F(LightsFogAndSkyTest, StrobesSwingAndFlashWithTheirOwnDrawnDurations) {
  StrobeLightEffect* strobes[2];
  // A reference to the pointer, so that the loop fills the array.
  for (StrobeLightEffect*& strobe : strobes) {
    engine::SceneObject& o = makeObject("Strobe");
    strobe = o.addComponent<StrobeLightEffect>();
    strobe->light = &lamp("Bulb");
    strobe->fromColor = Color::blue;
    strobe->toColor = Color::yellow;
    strobe->range = 20.0f;
    strobe->speed = 2.0f;
  }
  stepFrames(1);
  for (StrobeLightEffect* strobe : strobes) {
    // A speed of 2 gives durations from 2 up to, but not including, 3 seconds, drawn separately
    // for the way out and the way back.
    EXPECT_GE(strobe->outSeconds(), 2.0f);
    EXPECT_LT(strobe->outSeconds(), 3.0f);
    EXPECT_GE(strobe->backSeconds(), 2.0f);
    EXPECT_LT(strobe->backSeconds(), 3.0f);
  }
  EXPECT_NE(strobes[0]->outSeconds(), strobes[1]->outSeconds()) << "each draws its own";

  StrobeLightEffect& strobe = *strobes[0];
  const engine::Material* bulb = strobe.light->material();
  // The angle between the lamp's rotation and a pure turn about z, so a value near 0 means that
  // end of the swing is reached.
  const auto zAngle = [&strobe](float z) {
    return engine::math::angle(strobe.transform().localRotation(), engine::math::fromEuler(0, 0, z));
  };
  // Within a frame of each end (the drawn durations fall between frames).
  EXPECT_LT(zAngle(-20), 0.1f);
  // The swing begins at minus the range with fromColor: -20 degrees and blue.
  EXPECT_NEAR(bulb->color().b, 1.0f, 0.02f);
  // One frame less than the full way out, because the frame that started the effect has already
  // been stepped.
  world.stepSeconds(strobe.outSeconds() - 1.0f / 60.0f);
  EXPECT_LT(zAngle(20), 0.1f);
  // At +20 degrees the bulb has toColor. Red and blue are the channels that tell yellow from blue,
  // so they are the ones checked.
  EXPECT_NEAR(bulb->color().r, 1.0f, 0.02f);
  EXPECT_NEAR(bulb->color().b, 0.0f, 0.02f);
  // The way back has its own duration and ends at -20 degrees and blue again.
  world.stepSeconds(strobe.backSeconds());
  EXPECT_LT(zAngle(-20), 0.1f);
  EXPECT_NEAR(bulb->color().b, 1.0f, 0.02f);
  EXPECT_NEAR(bulb->color().r, 0.0f, 0.02f);
}

}  // namespace
}  // namespace vandoly
