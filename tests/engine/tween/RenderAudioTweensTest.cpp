/*
 * Runs tweens on materials, cameras, lights, audio sources and the global listener volume, and
 * checks the values part of the way and at the end. Frames are 1/60 s, so 30 of them bring a
 * one-second linear tween to its middle. Other tests destroy the target during a tween and expect
 * the handle to become inactive.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class RenderAudioTweensTest : public testing::WorldTest {};

TEST_F(RenderAudioTweensTest, MaterialColourPropertyAndFade) {
  Material material;
  material.setColor(Color::white);
  RenderTweens::color(material, "_EmissionColor", Color(1, 0, 0, 1), 1.0f).setEase(Ease::Linear);
  RenderTweens::fade(material, 0.0f, 1.0f).setEase(Ease::Linear);
  RenderTweens::floatProperty(material, "_Glossiness", 1.0f, 1.0f).setEase(Ease::Linear);
  stepFrames(30);
  EXPECT_NEAR(material.getColor("_EmissionColor").r, 0.5f, 1e-4f);
  EXPECT_NEAR(material.color().a, 0.5f, 1e-4f);
  EXPECT_EQ(material.color().r, 1.0f);  // a fade keeps the colour
  // Halfway to 1 is 0.75 because the tween starts from 0.5, the value the material gives without
  // being set here.
  EXPECT_NEAR(material.getFloat("_Glossiness"), 0.75f, 1e-4f);
}

TEST_F(RenderAudioTweensTest, MaterialDestroyedMidTweenIsLeftAlone) {
  auto material = std::make_unique<Material>();
  TweenHandle fade = RenderTweens::fade(*material, 0.0f, 1.0f);
  stepFrames(3);
  // The tween was given a plain reference, so it has to notice the destruction; writing on in the
  // next frames would touch freed memory.
  material.reset();
  stepFrames(3);
  EXPECT_FALSE(fade.isActive());
}

TEST_F(RenderAudioTweensTest, CameraAndLight) {
  SceneObject& o = makeObject("Eye");
  Camera* camera = o.addComponent<Camera>();
  Light* light = o.addComponent<Light>();
  RenderTweens::fieldOfView(*camera, 40.0f, 1.0f).setEase(Ease::Linear);
  // The colour tweens keep the default ease, so they are checked only after the full second, when
  // the ease no longer matters.
  RenderTweens::backgroundColor(*camera, Color::black, 1.0f);
  RenderTweens::intensity(*light, 3.0f, 1.0f).setEase(Ease::Linear);
  RenderTweens::color(*light, Color::red, 1.0f);
  stepFrames(30);
  // The starts are the components' own defaults: 60 to 40 gives 50, and an intensity of 1 to 3
  // gives 2.
  EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f);
  EXPECT_NEAR(light->intensity, 2.0f, 1e-4f);
  stepFrames(30);
  EXPECT_EQ(camera->backgroundColor, Color::black);
  EXPECT_EQ(light->color, Color::red);
}

TEST_F(RenderAudioTweensTest, SourceVolumePitchAndListener) {
  AudioSource* source = makeObject("Speaker").addComponent<AudioSource>();
  AudioTweens::volume(*source, 0.0f, 1.0f).setEase(Ease::Linear);
  AudioTweens::pitch(*source, 0.0f, 1.0f).setStartValue(1.0f).setEase(Ease::Linear);
  // The listener volume is shared by the whole program, so it is remembered here and put back once
  // the tween has brought it to 0.
  const float before = AudioListener::volume();
  AudioTweens::listenerVolume(0.0f, 0.5f).setEase(Ease::Linear);
  stepFrames(30);
  EXPECT_NEAR(source->volume(), 0.5f, 1e-4f);
  EXPECT_NEAR(source->pitch(), 0.5f, 1e-4f);
  EXPECT_NEAR(AudioListener::volume(), 0.0f, 1e-5f);
  AudioListener::setVolume(before);

  TweenHandle fade = AudioTweens::volume(*source, 1.0f, 1.0f);
  // The earlier volume and pitch tweens are only halfway as well, so several tweens lose their
  // target at once.
  destroyImmediate(&source->object());
  stepFrames(2);
  EXPECT_FALSE(fade.isActive());
}

}  // namespace
}  // namespace engine
