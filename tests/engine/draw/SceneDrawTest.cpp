/*
 * Renders small 3D scenes offscreen and judges them by a few pixels: cameras, render textures,
 * skinning, shading, blending, fog, lines, particles and a broken shader. A test builds its
 * objects, calls drawFrame() and reads the kept screen, often through pixelAt(), which projects a
 * world point to the pixel it lands on. Several tests then change one thing and draw again, so the
 * difference between the frames is what they check. Flat colours are compared through LooksLike,
 * while lit red surfaces only have to pass IsReddish, since light changes their exact shade.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/draw/GlProgram.h"
#include "engine/math/Rotation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/draw/DrawTest.h"

namespace engine::testing {
namespace {

using ::testing::Not;

// Red clearly above green and blue (a highlight may whiten it a little).
MATCHER(IsReddish, "") { return arg.r > 0.5f && arg.r > arg.g + 0.4f && arg.r > arg.b + 0.4f; }

// Has to differ from the layer new primitives start in, or the back camera's mask would drop the
// white cube as well.
constexpr int kOverlayLayer = 8;

TEST_F(DrawTest, RedCubeInFrontIsRedAtTheCentreAndTheBackgroundAtTheCorners) {
  makeCamera();
  makeLight();
  makePrimitive(PrimitiveType::Cube, {0, 0, 4}, &makeMaterial(Color::red));
  drawFrame();
  EXPECT_THAT(centre(), IsReddish());
  for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
    EXPECT_THAT(pixel(x, y), LooksLike(kBackground)) << x << ", " << y;
}

TEST_F(DrawTest, CamerasDrawInDepthOrderWithTheirClearFlagsAndCullingMasks) {
  // Made first but drawn last: only the depth decides.
  Camera& front = makeCamera("Front");
  front.depth = 1;
  // Clearing depth alone keeps the colours the back camera drew, so red stays in the corner, while
  // nothing drawn earlier can hide the overlay cube.
  front.clearFlags = CameraClearFlags::Depth;
  front.cullingMask = LayerMask::only(kOverlayLayer);
  Camera& back = makeCamera("Back");
  back.backgroundColor = Color::red;
  back.cullingMask = LayerMask::allExcept(kOverlayLayer);
  SceneObject& seenByFront = makePrimitive(PrimitiveType::Cube, {0, 0, 4}, &makeMaterial(Color::green, &namedShader("Unlit/Color")));
  seenByFront.setLayer(kOverlayLayer);
  // Behind the overlay cube and nearer the edge: drawn by the back camera only.
  makePrimitive(PrimitiveType::Cube, {0, 1.5f, 3}, &makeMaterial(Color::white, &namedShader("Unlit/Color")));
  drawFrame();
  EXPECT_THAT(centre(), LooksLike(Color::green));
  EXPECT_THAT(pixelAt(back, {0, 1.5f, 3}), LooksLike(Color::white));
  EXPECT_THAT(pixel(0, 0), LooksLike(Color::red));
}

TEST_F(DrawTest, CameraWithATargetTextureLeavesTheScreenUntouched) {
  Camera& camera = makeCamera();
  RenderTexture target(32, 32);
  camera.targetTexture = &target;
  camera.backgroundColor = Color::green;
  makeLight();
  makePrimitive(PrimitiveType::Cube, {0, 0, 4}, &makeMaterial(Color::red));
  drawFrame();
  // The only camera draws into the texture, so nothing may reach the screen.
  for (const Color32& p : screen) ASSERT_THAT(Color::fromBytes(p), LooksLike(Color::black));
  EXPECT_THAT(target.getPixel(16, 16), IsReddish());
  EXPECT_THAT(target.getPixel(0, 0), LooksLike(Color::green));

  // What the screenshot recorder does: render on demand, then read back.
  camera.enabled = false;
  // The new colour tells the two renders apart: the first frame left green in the corner, so
  // yellow can only come from the render() call below.
  camera.backgroundColor = Color::yellow;
  camera.render();
  // readPixels() copies from the active target, so the target is set first. It is reset afterwards
  // because the texture is a local that ends with the test.
  RenderTexture::setActive(&target);
  Texture2D copy(32, 32);
  copy.readPixels(0, 0, 32, 32, 0, 0);
  RenderTexture::setActive(nullptr);
  EXPECT_THAT(copy.getPixel(0, 0), LooksLike(Color::yellow));
  EXPECT_THAT(copy.getPixel(16, 16), IsReddish());
}

// A unit square to the left of the view's centre whose "Right" shape moves
// it to the right side; skinned to one bone at the origin.
struct ShapedSquare {
  // The renderer is given only a pointer to this mesh, so the struct has to outlive every frame
  // drawn with it.
  Mesh mesh{"Square"};
  SkinnedMeshRenderer* renderer = nullptr;
  SceneObject* bone = nullptr;
};

TEST_F(DrawTest, BlendShapesAndBonesMoveThePixelsTheyShould) {
  Camera& camera = makeCamera();
  ShapedSquare square;
  // The square spans x from -1.2 to -0.4, centred on -0.8. The shape adds 1.6 to each vertex,
  // giving 0.4 to 1.2, centred on 0.8.
  square.mesh.setVertices({{-1.2f, -0.4f, 0}, {-1.2f, 0.4f, 0}, {-0.4f, 0.4f, 0}, {-0.4f, -0.4f, 0}});
  square.mesh.setTriangles({0, 1, 2, 0, 2, 3});
  square.mesh.addBlendShapeFrame("Right", 100.0f, std::vector<Vec3>(4, Vec3(1.6f, 0, 0)));
  // The bone starts with no offset from its holder, so with an identity bind pose skinning leaves
  // the vertices where they are until the bone moves.
  square.mesh.setBindposes({Mat4(1.0f)});
  BoneWeight whole;
  // The weights add up to 1 with all of it on one influence, so each vertex follows the bone
  // fully.
  whole.weight = {1, 0, 0, 0};
  square.mesh.setBoneWeights(std::vector<BoneWeight>(4, whole));
  SceneObject& holder = makeObject("Face");
  holder.transform().setPosition({0, 0, 4});
  square.bone = &makeObject("Bone", &holder);
  square.renderer = holder.addComponent<SkinnedMeshRenderer>();
  square.renderer->sharedMesh = &square.mesh;
  square.renderer->bones = {&square.bone->transform()};
  square.renderer->setSharedMaterial(&makeMaterial(Color::white, &namedShader("Unlit/Color")));

  // The holder stands at z = 4, so these are the square's centres in the world: at rest, with the
  // shape applied, and with the bone raised by 1 as well.
  const Vec3 left{-0.8f, 0, 4}, right{0.8f, 0, 4}, rightAbove{0.8f, 1.0f, 4};
  drawFrame();
  EXPECT_THAT(pixelAt(camera, left), LooksLike(Color::white));
  EXPECT_THAT(pixelAt(camera, right), LooksLike(kBackground));

  square.renderer->setBlendShapeWeight("Right", 100.0f);
  drawFrame();
  EXPECT_THAT(pixelAt(camera, left), LooksLike(kBackground));
  EXPECT_THAT(pixelAt(camera, right), LooksLike(Color::white));

  // The shape is still at full weight, so both movements add up: the square now spans y from 0.6
  // to 1.4 and no longer covers the point at y = 0.
  square.bone->transform().setLocalPosition({0, 1.0f, 0});
  drawFrame();
  EXPECT_THAT(pixelAt(camera, right), LooksLike(kBackground));
  EXPECT_THAT(pixelAt(camera, rightAbove), LooksLike(Color::white));
}

// Distinct colours along the sphere's middle row, lit from the upper left.
size_t shadesAcrossSphere(const std::vector<Color32>& screen, int width, int height) {
  std::set<std::uint32_t> shades;
  // Only the middle half of the row is read: for a width of 60, x from 15 to 44, at most 30
  // shades. A background pixel in that span would count as a shade too.
  const int y = height / 2;
  for (int x = width / 4; x < 3 * width / 4; ++x) {
    const Color32& p = screen[static_cast<size_t>(y * width + x)];
    // Each channel gets its own byte, so two pixels share a key only when red, green and blue all
    // match; alpha is left out.
    shades.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
  }
  return shades.size();
}

TEST_F(DrawTest, ToonShadingLightsInFlatBandsWhereStandardShadesSmoothly) {
  makeCamera();
  Light& light = makeLight();
  // Turned sideways, the light makes brightness change along the row that is sampled.
  light.transform().setRotation(math::fromEuler(Vec3(20, 50, 0)));
  SceneObject& sphere = makePrimitive(PrimitiveType::Sphere, {0, 0, 2.2f}, &makeMaterial(Color::red));
  drawFrame();
  const size_t standardShades = shadesAcrossSphere(screen, kWidth, kHeight);
  // Only the material changes between the two frames, so the shader alone explains the difference
  // in shades.
  sphere.getComponent<MeshRenderer>()->setSharedMaterial(&makeMaterial(Color::red, &namedShader("Toon/Lit")));
  drawFrame();
  const size_t toonShades = shadesAcrossSphere(screen, kWidth, kHeight);
  EXPECT_LE(toonShades, 3u);
  EXPECT_GT(standardShades, 8u);
}

TEST_F(DrawTest, TransparentMaterialsBlendOverOpaqueOnesAndFogHidesTheFar) {
  Camera& camera = makeCamera();
  makePrimitive(PrimitiveType::Cube, {0, 0, 5}, &makeMaterial(Color::red, &namedShader("Unlit/Color")));
  Material& glass = makeMaterial(Color(0, 0, 1, 0.5f), &namedShader("Unlit/Color"));
  // The queue places the glass after the opaque cube behind it, so there is red on the screen for
  // the half-transparent blue to mix with.
  glass.setRenderQueue(3000);
  makePrimitive(PrimitiveType::Quad, {0, 0, 3}, &glass);
  SceneObject& far = makePrimitive(PrimitiveType::Cube, {0, 20, 60}, &makeMaterial(Color::green, &namedShader("Unlit/Color")));
  // Twenty times larger, the cube spans y from 10 to 30 and its near face lies at z = 50, where
  // the point (0, 18, 50) is sampled.
  far.transform().setLocalScale(Vec3(20.0f));
  RenderSettings::setFog(true);
  RenderSettings::setFogColor(Color::white);
  // Exponential fog at this density leaves about e^-10, or 0.00005, of the colour at distance 50,
  // so the green cube turns white. The background is blue, so white there has to be the fogged
  // cube. The nearer objects are fogged less, which is why the centre is only checked for some red
  // and some blue.
  RenderSettings::setFogDensity(0.2f);
  drawFrame();
  const Color c = centre();
  EXPECT_GT(c.r, 0.1f);
  EXPECT_GT(c.b, 0.1f);
  EXPECT_THAT(pixelAt(camera, {0, 18, 50}), LooksLike(Color::white));
}

TEST_F(DrawTest, LinesTrailsAndParticlesDrawFacingTheCamera) {
  makeCamera();
  SceneObject& lineObject = makeObject("Line");
  auto* line = lineObject.addComponent<LineRenderer>();
  line->setPositions({{-3, 0, 5}, {3, 0, 5}});
  line->startWidth = line->endWidth = 0.5f;
  line->setStartColor(Color::yellow);
  line->setEndColor(Color::yellow);
  drawFrame();
  EXPECT_THAT(centre(), LooksLike(Color::yellow));
  // Hidden, so that the colour at the centre can only come from the particles.
  lineObject.setActive(false);

  SceneObject& sparks = makeObject("Sparks");
  sparks.transform().setPosition({0, 0, 5});
  auto* particles = sparks.addComponent<ParticleSystem>();
  // drawFrame() steps time before it draws; without speed the particles do not drift away from the
  // centre.
  particles->main.startSpeed = 0.0f;
  particles->main.startColor = Color::cyan;
  particles->main.startSize = 1.0f;
  // Emitted by hand, so the frame does not depend on an emission rate.
  particles->emit(3);
  drawFrame();
  EXPECT_THAT(centre(), LooksLike(Color::cyan));
  // Paused particles hold still, and stay in view.
  particles->pause();
  drawFrame();
  EXPECT_THAT(centre(), LooksLike(Color::cyan));
}

TEST_F(DrawTest, AShaderThatDoesNotCompileIsALoggedErrorAndItsMeshesDrawInTheFallbackColour) {
  // The vertex stage uses an undeclared name while the fragment stage is well formed, so the error
  // has to name the vertex stage. The renderer is made anew for each test, so the broken program
  // does not reach the others.
  renderer->programs().lit = GlProgram("Standard", "#version 330 core\nvoid main() { gl_Position = nope; }\n",
                                       "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n");
  EXPECT_FALSE(renderer->programs().lit.valid());
  // Checked before anything is drawn: building the program is what logs the error.
  EXPECT_TRUE(log.contains("Shader \"Standard\": the vertex stage does not compile"));
  makeCamera();
  makePrimitive(PrimitiveType::Cube, {0, 0, 4}, &makeMaterial(Color::red));
  drawFrame();
  // There is no light and the material is red, so magenta shows that the fallback uses neither.
  // The background in the corner shows that the rest of the frame still draws.
  EXPECT_THAT(centre(), LooksLike(Color::magenta));
  EXPECT_THAT(pixel(0, 0), LooksLike(kBackground));
}

}  // namespace
}  // namespace engine::testing
