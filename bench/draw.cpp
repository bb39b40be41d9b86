// One frame of the sample character (the stick figure, animated, on a
// ground box, lit) under a screen canvas of 50 elements (25 buttons, each an
// image with a text label), drawn offscreen at 1080 x 1920 by the software
// rasteriser, against the same frame's headless step. The draw calls of a
// frame are the "drawCalls" counter. Also the CPU skinning of a 2,000-vertex
// mesh with 4 bones and 2 blend shapes, the part of a frame a skinning
// shader would take over.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/Ratios.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/draw/GlContext.h"
#include "engine/draw/GlRenderer.h"
#include "engine/draw/MeshDeformer.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The function-local static makes the context on the first call and keeps it until the program
// ends. Code that issues GL calls has to call this first.
engine::HeadlessGl& context() {
  static engine::HeadlessGl gl;
  return gl;
}

// One point serves as both anchors and the pivot, so the size delta is the element's full size and
// the position is its offset from that same point of the parent.
void place(engine::SceneObject& object, Vec2 size, Vec2 position, Vec2 anchors = {0, 0}) {
  engine::RectTransform& r = engine::RectTransform::of(object);
  r.setAnchorMin(anchors);
  r.setAnchorMax(anchors);
  r.setPivot(anchors);
  r.setSizeDelta(size);
  r.setAnchoredPosition(position);
}

struct CharacterScene {
  engine::World world;
  // The floor's renderer is handed this material's address, so it has to be a member and not a
  // local of the constructor.
  engine::Material ground{&engine::Shader::standard(), "Ground"};

  CharacterScene() {
    engine::Log::setConsoleOutput(false);
    engine::Screen::setSize(1080, 1920);
    // Set before the figure is loaded below, which names it by a path relative to this root.
    engine::ContentFiles::setRoot(VANDOLY_SOURCE_DIR "/content");
    world.createScene("Bench");
    engine::SceneObject* camera = engine::SceneObject::create("Camera");
    camera->transform().setPosition({0, 1.3f, -3.2f});
    camera->transform().setRotation(engine::math::fromEuler(Vec3(10, 0, 0)));
    camera->addComponent<engine::Camera>()->clearFlags = engine::CameraClearFlags::SolidColor;
    engine::SceneObject* sun = engine::SceneObject::create("Sun");
    sun->transform().setRotation(engine::math::fromEuler(Vec3(50, -30, 0)));
    sun->addComponent<engine::Light>();
    engine::SceneObject* floor = engine::createPrimitive(engine::PrimitiveType::Cube);
    floor->transform().setLocalScale({8, 0.04f, 8});
    ground.setColor({0.43f, 0.73f, 0.35f, 1.0f});
    floor->getComponent<engine::MeshRenderer>()->setSharedMaterial(&ground);
    auto* figure = engine::Resources::load<engine::SceneObject>("Characters/StickFigure/StickFigure");
    engine::instantiate(*figure, {0, 0, 0}, engine::math::fromEuler(Vec3(0, 180, 0)));

    engine::SceneObject* canvas = engine::SceneObject::create("HUD");
    canvas->addComponent<engine::Canvas>();
    for (int i = 0; i < 25; ++i) {
      engine::SceneObject* button = engine::SceneObject::create("Button", &canvas->transform());
      // Five columns by five rows with gaps of 20 both ways. Button 7 falls in column 2, row 1, at
      // (440, 490); the last column ends at 840 + 180 = 1020, inside the width of 1080.
      place(*button, {180, 70}, {40.0f + 200.0f * static_cast<float>(i % 5), 400.0f + 90.0f * static_cast<float>(i / 5)});
      button->addComponent<engine::Image>()->color = {1.0f, 0.54f, 0.16f, 1.0f};
      engine::SceneObject* label = engine::SceneObject::create("Label", &button->transform());
      place(*label, {160, 50}, {10, 10});
      auto* text = label->addComponent<engine::Text>();
      text->text = "Level " + std::to_string(i + 1);
      text->fontSize = 30;
      text->alignment = engine::TextAnchor::MiddleCenter;
    }
    // The first step runs here, so work that a first frame does once stays out of the timed loops.
    world.step();
  }
};

void HeadlessStep(benchmark::State& state) {
  CharacterScene scene;
  for (auto _ : state) scene.world.step();
}

void StepAndDrawOffscreen1080x1920(benchmark::State& state) {
  // The context comes before the renderer, which needs it for its GL calls. Being static, it also
  // outlives the renderer, which is destroyed when this function returns.
  context();
  CharacterScene scene;
  engine::GlRenderer renderer;
  for (auto _ : state) {
    scene.world.step();
    renderer.drawFrame();
    glFinish();  // the frame's pixels done, not only queued
  }
  state.counters["drawCalls"] = renderer.drawCalls();
}

void SkinOnCpu2000Vertices(benchmark::State& state) {
  engine::World world;
  world.createScene("Bench");
  engine::Mesh mesh("Skin");
  std::vector<Vec3> vertices;
  std::vector<engine::BoneWeight> weights;
  for (int i = 0; i < 2000; ++i) {
    vertices.push_back({static_cast<float>(i % 40) * 0.05f, static_cast<float>(i / 40) * 0.05f, 0.0f});
    engine::BoneWeight w;
    // Neighbouring vertices lean on different bones: vertex 3 takes 0.7 of bone 3 and 0.3 of bone
    // 0. The weights sum to 1, and the last two slots carry none.
    w.boneIndex = {i % 4, (i + 1) % 4, 0, 0};
    w.weight = {0.7f, 0.3f, 0.0f, 0.0f};
    weights.push_back(w);
  }
  mesh.setVertices(vertices);
  std::vector<int> triangles;
  // Rows are 40 vertices long, so i + 40 is the vertex one row up. The bound stops i at 1958,
  // which keeps the largest index, 1998, inside the mesh.
  for (int i = 0; i + 41 < 2000; ++i) triangles.insert(triangles.end(), {i, i + 40, i + 1});
  mesh.setTriangles(triangles);
  mesh.addBlendShapeFrame("Smile", 100.0f, std::vector<Vec3>(2000, Vec3(0, 0.01f, 0)));
  mesh.addBlendShapeFrame("Blink", 100.0f, std::vector<Vec3>(2000, Vec3(0.01f, 0, 0)));
  mesh.setBindposes(std::vector<engine::Mat4>(4, engine::Mat4(1.0f)));
  mesh.setBoneWeights(weights);
  // Comes after the vertices and triangles are set, as the normals are worked out from both.
  mesh.recalculateNormals();
  engine::SceneObject* root = engine::SceneObject::create("Skinned");
  auto* renderer = root->addComponent<engine::SkinnedMeshRenderer>();
  renderer->sharedMesh = &mesh;
  for (int b = 0; b < 4; ++b)
    renderer->bones.push_back(&engine::SceneObject::create("Bone", &root->transform())->transform());
  // Both shapes get a weight above zero, so neither drops out of the work measured.
  renderer->setBlendShapeWeight(0, 50.0f);
  renderer->setBlendShapeWeight(1, 30.0f);
  // Declared outside the loop so that its storage can be reused from one iteration to the next.
  std::vector<engine::DrawVertex> out;
  for (auto _ : state) {
    engine::deformedVertices(*renderer, mesh, out);
    benchmark::DoNotOptimize(out.data());
  }
}

}  // namespace

BENCHMARK(HeadlessStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepAndDrawOffscreen1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(SkinOnCpu2000Vertices)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // The subject comes first, then its baseline. The strings have to match the names of the
  // registered functions, so a rename must be made in both places.
  return bench::runWithRatios(argc, argv, {{"StepAndDrawOffscreen1080x1920", "HeadlessStep"}});
}
