/*
 * Checks what graphics are drawn with and where they are hit: the meshes built by images, shapes
 * and lines, the effects that rewrite those meshes, the alpha and material used, and rays cast at
 * a world-space canvas. Meshes are asked for directly, without stepping a frame, and a changed
 * field or component shows in the next mesh() call. Vertex positions are relative to the element's
 * pivot, which makeElement puts at the lower-left corner.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CircleShape.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LineGraphic.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PolygonShape.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/support/Near.h"

namespace engine {
namespace {

// Top vertices one colour, bottom ones another.
class TwoToneEffect : public MeshEffect {
 public:
  // The comparison is strict: with the pivot at the corner, the bottom vertices lie at y = 0 and
  // must come out blue.
  void modifyMesh(UiMesh& mesh) override {
    for (UiVertex& v : mesh.vertices) v.color = v.position.y > 0.0f ? Color::red : Color::blue;
  }
};
const TypeRegistration<TwoToneEffect, MeshEffect> twoToneType("TwoToneEffect");

class GraphicTest : public testing::UiTest {
 protected:
  Canvas& canvas = makeCanvas();
};

TEST_F(GraphicTest, DrawnAlphaMultipliesTheGroupsAbove) {
  SceneObject& panel = makeElement("Panel", canvas, {0, 0}, {100, 100}).object();
  panel.addComponent<CanvasGroup>()->alpha = 0.5f;
  Image& image = makeElement("Image", panel, {0, 0}, {10, 10});
  image.color = Color(1, 1, 1, 0.8f);
  // 0.8 of the image times 0.5 of the panel's group.
  EXPECT_FLOAT_EQ(image.drawnColor().a, 0.4f);
  auto* own = image.object().addComponent<CanvasGroup>();
  own->alpha = 0.5f;
  // The panel's group is now left out, so the image's own group gives 0.8 * 0.5; counting both
  // would give 0.2.
  own->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(image.drawnColor().a, 0.4f);
  // A disabled group neither fades nor shields from the groups above, so the panel's 0.5 applies
  // again.
  own->setEnabled(false);
  EXPECT_FLOAT_EQ(image.drawnColor().a, 0.4f);
}

TEST_F(GraphicTest, FilledImageCoversItsFillAmount) {
  Image& bar = makeElement("Bar", canvas, {0, 0}, {200, 20});
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  bar.setFillAmount(0.25f);
  UiMesh mesh = bar.mesh();
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // Vertex 0 is the lower-left corner and 2 the upper-right one; a quarter of 200 is 50.
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 50.0f);
  // Origin 1 fills from the right, so the strip starts at 200 - 50 = 150.
  bar.fillOrigin = 1;
  EXPECT_FLOAT_EQ(bar.mesh().vertices[0].position.x, 150.0f);  // the strip hangs on the right edge

  // The amount is clamped to 0, and an empty fill yields no vertices at all.
  bar.setFillAmount(-3.0f);
  EXPECT_EQ(bar.fillAmount(), 0.0f);
  EXPECT_TRUE(bar.mesh().vertices.empty());
  bar.fillMethod = FillMethod::Radial360;
  bar.setFillAmount(0.5f);
  EXPECT_FALSE(bar.mesh().indices.empty());
}

TEST_F(GraphicTest, MeshEffectsChangeTheBuiltMesh) {
  Image& image = makeElement("Background", canvas, {0, 0}, {100, 100});
  image.object().addComponent<TwoToneEffect>();
  UiMesh mesh = image.mesh();
  EXPECT_EQ(mesh.vertices[0].color, Color::blue);  // lower-left
  EXPECT_EQ(mesh.vertices[1].color, Color::red);   // upper-left
  // The effect recolours vertices in place, so the quad's two triangles stay as they were.
  EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST_F(GraphicTest, AnOutlineDrawsFourShiftedTintedCopiesBeforeTheGraphic) {
  Image& image = makeElement("Circle", canvas, {0, 0}, {100, 100});
  image.color = Color(1, 1, 1, 0.5f);
  // Taken before the outline is added, as the measure for each of the five copies.
  const UiMesh plain = image.mesh();
  auto* outline = image.object().addComponent<Outline>();
  outline->effectColor = Color(0, 0, 1, 0.8f);
  outline->effectDistance = {3, -2};
  const UiMesh rimmed = image.mesh();
  ASSERT_EQ(rimmed.vertices.size(), 5 * plain.vertices.size());
  ASSERT_EQ(rimmed.indices.size(), 5 * plain.indices.size());
  // The four sign combinations of the distance in drawing order, then the unshifted graphic.
  const Vec2 shifts[] = {{3, -2}, {3, 2}, {-3, -2}, {-3, 2}, {0, 0}};
  for (std::size_t copy = 0; copy < 5; ++copy) {
    // A plain image has 4 vertices and 6 indices, so each copy's indices must be moved on by 4 per
    // copy before it.
    const UiVertex& v = rimmed.vertices[copy * 4];
    EXPECT_VEC3_NEAR(v.position, plain.vertices[0].position + Vec3(shifts[copy], 0.0f)) << "copy " << copy;
    EXPECT_EQ(rimmed.indices[copy * 6], static_cast<int>(copy * 4)) << "copy " << copy;
  }
  EXPECT_EQ(rimmed.vertices[0].color, Color(0, 0, 1, 0.4f)) << "the tint takes the graphic's alpha";
  // Vertex 16 is the first one after four outline copies of 4 vertices.
  EXPECT_EQ(rimmed.vertices[16].color, image.color) << "the graphic itself comes last, untinted";

  outline->setEnabled(false);
  EXPECT_EQ(image.mesh().vertices.size(), plain.vertices.size());
}

TEST_F(GraphicTest, InstanceMaterialIsAPrivateCopy) {
  Image& a = makeElement("A", canvas, {0, 0}, {10, 10});
  Image& b = makeElement("B", canvas, {0, 0}, {10, 10});
  EXPECT_EQ(a.materialForRendering(), &Graphic::defaultMaterial());
  // The first call makes the copy and switches this graphic over to it; later calls return the
  // same one.
  Material& own = a.instanceMaterial();
  own.setFloat("_StencilComp", 6.0f);
  EXPECT_EQ(own.name, "Default UI Material (Instance)");
  EXPECT_EQ(a.materialForRendering(), &own);
  // The other image still uses the shared material, where the 6 written above must not appear.
  EXPECT_EQ(b.materialForRendering()->getFloat("_StencilComp"), 8.0f);
  EXPECT_EQ(&a.instanceMaterial(), &own);
}

TEST_F(GraphicTest, ShapesAndLinesBuildTheirGeometry) {
  auto& circle = makeElement<CircleShape>("Circle", canvas, {0, 0}, {100, 50});
  circle.segments = 8;
  UiMesh disc = circle.mesh();
  // One centre vertex and 8 on the rim.
  EXPECT_EQ(disc.vertices.size(), 9u);
  EXPECT_VEC3_NEAR(disc.vertices[0].position, Vec3(50, 25, 0));   // the centre (the pivot is the corner)
  EXPECT_VEC3_NEAR(disc.vertices[1].position, Vec3(100, 25, 0));  // the ellipse's right end
  circle.fill = false;
  circle.borderWidth = 5;
  // A ring has no centre but an inner and an outer vertex for each of the 8 segments.
  EXPECT_EQ(circle.mesh().vertices.size(), 16u);

  auto& arrow = makeElement<PolygonShape>("Arrow", canvas, {0, 0}, {20, 20});
  EXPECT_VEC3_NEAR(arrow.mesh().vertices[1].position, Vec3(10, 20, 0));  // first corner straight up

  auto& line = makeElement<LineGraphic>("Line", canvas, {0, 0}, {100, 100});
  EXPECT_FALSE(line.raycastTarget);
  line.setPoints({{0, 0}, {10, 0}, {10, 10}});
  // Setting all three points asks for a single redraw.
  EXPECT_EQ(line.redrawCount(), 1);
  // Three points make two segments of 4 vertices each.
  EXPECT_EQ(line.mesh().vertices.size(), 8u);
}

TEST_F(GraphicTest, WorldCanvasIsHitThroughItsCamera) {
  SceneObject& eye = makeObject("Camera");
  Camera* camera = eye.addComponent<Camera>();
  Canvas& sign = makeCanvas("Sign");
  sign.renderMode = RenderMode::WorldSpace;
  sign.worldCamera = camera;
  RectTransform& board = sign.rectTransform();
  // Sizes on this canvas are world units: a 2 by 2 board, placed 10 in front of the camera.
  board.setSizeDelta({2, 2});
  sign.transform().setPosition({0, 0, 10});
  Image& face = makeElement("Face", sign, {0, 0}, {2, 2});  // fills the board

  const Vec2 centre(Screen::width() * 0.5f, Screen::height() * 0.5f);
  UiRaycastHit hit = events.raycast(centre);
  ASSERT_TRUE(hit.isValid());
  EXPECT_EQ(hit.graphic.get(), &face);
  EXPECT_EQ(hit.camera, camera);
  EXPECT_VEC3_NEAR(hit.worldPosition, Vec3(0, 0, 10));
  // The board fills only the middle of the view, so a ray through the screen's corner passes it
  // by.
  EXPECT_FALSE(events.raycast({0, 0}).isValid());
  EXPECT_TRUE(face.hitTest(centre, camera));
  EXPECT_FALSE(face.hitTest(centre + Vec2(500, 0), camera));

  Canvas& overlay = makeCanvas("Overlay", -100);  // even a low overlay is above world canvases
  makeElement("Cover", overlay, {0, 0}, {1080, 1920});
  EXPECT_EQ(events.raycast(centre).canvas.get(), &overlay);
}

}  // namespace
}  // namespace engine
