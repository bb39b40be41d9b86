/*
 * Render settings are static but belong to the current world: a new world starts from the
 * defaults, whatever an earlier one set.
 */
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

TEST(RenderSettingsTest, EachWorldStartsFromTheDefaults) {
  // Declared outside the inner scope so it outlives the first world; the null skybox read under
  // `next` therefore comes from the reset, not from a destroyed material.
  Material sky;
  {
    World world;
    EXPECT_FALSE(RenderSettings::fog());
    RenderSettings::setFog(true);
    RenderSettings::setFogColor(Color::red);
    RenderSettings::setFogDensity(-1.0f);
    RenderSettings::setAmbientIntensity(12.0f);
    RenderSettings::setSkybox(&sky);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), Color::red);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.0f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 8.0f);
    EXPECT_EQ(RenderSettings::skybox(), &sky);
  }
  World next;
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.01f);
  EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 1.0f);
  EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST(RenderSettingsTest, ADestroyedSkyboxReadsAsNone) {
  World world;
  auto sky = std::make_unique<Material>();
  // The settings get a plain pointer and do not own the material, so the getter itself has to
  // notice its destruction.
  RenderSettings::setSkybox(sky.get());
  sky.reset();
  EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

}  // namespace
}  // namespace engine
