#pragma once
// Offscreen frames on a small screen: one headless GL context for the whole
// program (software rasterising is fine), a fresh renderer per test, and
// helpers to build a camera and lit objects and to read pixels back.
//
// A machine without EGL fails these tests with the reason: the frames must
// be drawable wherever the tests run, CI included.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/GlContext.h"
#include "engine/draw/GlRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {

class DrawTest : public UiTest {
 protected:
  static constexpr int kWidth = 60;
  static constexpr int kHeight = 100;
  static constexpr Color kBackground{0.0f, 0.0f, 1.0f, 1.0f};

  DrawTest() {
    Screen::setSize(kWidth, kHeight);
    try {
      context();
      renderer = std::make_unique<GlRenderer>();
    } catch (const GlUnavailable& e) {
      ADD_FAILURE() << "no OpenGL for offscreen frames: " << e.what();
    }
  }

  static HeadlessGl& context() {
    static HeadlessGl* gl = new HeadlessGl();  // lives for the whole program
    return *gl;
  }

  // A camera at the origin looking along +z, clearing to kBackground.
  Camera& makeCamera(const std::string& name = "Camera") {
    Camera* camera = makeObject(name).addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = kBackground;
    return *camera;
  }

  // A white directional light shining along +z (from behind the camera).
  Light& makeLight() {
    Light* light = makeObject("Light").addComponent<Light>();
    light->type = LightType::Directional;
    return *light;
  }

  // A material of the built-in standard shader, or of a named one.
  Material& makeMaterial(const Color& color, Shader* shader = &Shader::standard()) {
    materials.push_back(std::make_unique<Material>(shader, "Test"));
    materials.back()->setColor(color);
    return *materials.back();
  }

  // A shader of that name with a main colour (what picks the look).
  static Shader& namedShader(const std::string& name) {
    auto shader = std::make_unique<Shader>();
    shader->name = name;
    shader->colors.set("_Color", Color::white);
    return Shader::add(std::move(shader));
  }

  SceneObject& makePrimitive(PrimitiveType type, Vec3 at, Material* material = nullptr) {
    SceneObject* object = createPrimitive(type);
    object->transform().setPosition(at);
    if (material) object->getComponent<MeshRenderer>()->setSharedMaterial(material);
    return *object;
  }

  // Steps a frame, draws it and keeps its pixels.
  void drawFrame() {
    stepFrames(1);
    ASSERT_TRUE(renderer);
    renderer->drawFrame();
    screen = renderer->readScreen();
  }

  Color pixel(int x, int y) const {
    return Color::fromBytes(screen[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)]);
  }
  Color centre() const { return pixel(kWidth / 2, kHeight / 2); }
  // Where a world point in front of the camera at the origin lands.
  Color pixelAt(const Camera& camera, Vec3 world) const {
    const Vec3 p = camera.worldToScreenPoint(world);
    return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  std::unique_ptr<GlRenderer> renderer;
  std::vector<Color32> screen;
  std::vector<std::unique_ptr<Material>> materials;
};

// Colours as drawn: within a few steps of 255 of each other.
MATCHER_P(LooksLike, expected, "") {
  const float tolerance = 3.0f / 255.0f;
  return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
         std::abs(arg.b - expected.b) <= tolerance;
}

}  // namespace engine::testing
