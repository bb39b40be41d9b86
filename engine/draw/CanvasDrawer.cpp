/*
 * Turns trees of UI elements into batches of triangles and draws them with one shader program.
 * Each of the two public calls picks and sorts its root canvases, then runs begin, drawCanvas for
 * each root, and end. drawTree walks the elements, and the add methods append to the shared
 * vertices_ and indices_. That batch belongs to the current texture_ and mode_, so a change of
 * either, or of the stencil or colour mask state, must come after a flush. maskDepth_ is the
 * stencil value that pixels must hold to be drawn.
 */
#include "engine/draw/CanvasDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/SceneObject.h"
#include "engine/draw/FontAtlas.h"
#include "engine/draw/GlProgram.h"
#include "engine/draw/GlTextures.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// These values go unchanged to the shader's uTextureMode in flush, so the numbers themselves
// matter.
constexpr int kNoTexture = 0;
constexpr int kColourTexture = 1;
constexpr int kAlphaTexture = 2;

// Uses w = 1 so that the matrix's translation applies, and drops the resulting w. The perspective
// divide is left to the view-projection in the shader.
Vec3 place(const Mat4& world, Vec3 local) { return Vec3(world * Vec4(local, 1.0f)); }

// The graphic's material colour tints it, as the UI material's _Color does.
Color tintOf(Graphic& graphic) {
  Material* material = graphic.materialForRendering();
  return material && material->hasProperty("_Color") ? material->color() : Color::white;
}

// The first active mask counts and further ones on the same element are ignored. An element
// without a RectTransform cannot mask.
const Mask* liveMask(const SceneObject& object) {
  const RectTransform* rect = object.getComponent<RectTransform>();
  if (!rect) return nullptr;
  for (const Mask* mask : rect->parts().masks)
    if (mask->isActiveAndEnabled()) return mask;
  return nullptr;
}

// Glyphs are rasterised at the pixel size they cover on the screen.
int pixelSizeOf(float canvasSize, float pixelsPerUnit) {
  // Rounds to whole pixels, so nearby sizes share atlas glyphs: 14 units at 1.5 pixels per unit
  // gives 21. The lower bound keeps tiny text from asking for size 0.
  return std::clamp(static_cast<int>(std::lround(canvasSize * pixelsPerUnit)), 1, 512);
}

}  // namespace

CanvasDrawer::CanvasDrawer(GlProgram& program, GlTextures& textures, FontAtlas& font)
    : program_(program), textures_(textures), font_(font) {}

void CanvasDrawer::drawScreenCanvases(const std::vector<Canvas*>& canvases, int width, int height) {
  std::vector<Canvas*> roots = rootCanvasesInHierarchyOrder(canvases);
  std::erase_if(roots, [](const Canvas* c) { return !c->isScreenSpace(); });
  if (roots.empty()) return;
  // The stable sort keeps hierarchy order between canvases of equal sortingOrder.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  glDisable(GL_DEPTH_TEST);
  // One unit is one pixel, with the origin at the bottom left and y up. The wide depth range keeps
  // elements that are moved along z from being clipped.
  begin(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -10000.0f, 10000.0f));
  for (Canvas* canvas : roots) drawCanvas(*canvas);
  end();
}

void CanvasDrawer::drawWorldCanvases(const std::vector<Canvas*>& canvases, const Camera& camera,
                                     const Mat4& viewProjection) {
  std::vector<Canvas*> roots = rootCanvasesInHierarchyOrder(canvases);
  std::erase_if(roots, [&camera](const Canvas* c) {
    return c->isScreenSpace() || !camera.cullingMask.contains(c->object().layer());
  });
  if (roots.empty()) return;
  const Vec3 eye = camera.transform().position();
  // Blending needs back to front, so at equal sortingOrder the canvas farther from the eye goes
  // first. sortingOrder wins over distance.
  std::stable_sort(roots.begin(), roots.end(), [&eye](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return math::distance(a->transform().position(), eye) > math::distance(b->transform().position(), eye);
  });
  glEnable(GL_DEPTH_TEST);
  // Canvases are hidden by nearer scene geometry but write no depth, so elements lying in one
  // plane do not reject each other. The mask must be restored afterwards, because it also governs
  // depth clears.
  glDepthMask(GL_FALSE);
  begin(viewProjection);
  for (Canvas* canvas : roots) drawCanvas(*canvas);
  end();
  glDepthMask(GL_TRUE);
}

void CanvasDrawer::drawCanvas(Canvas& canvas) {
  // Layout writes the elements' places lazily: bring them all up to date
  // before their transforms are read.
  canvas.rectTransform().refreshTree();
  drawTree(canvas.object());
}

// Sets the state that the whole pass relies on and resets the batch key without a flush, so the
// batch must already be empty, as end leaves it. The stencil starts at 0 everywhere, which matches
// maskDepth_ 0: unmasked elements pass the test.
void CanvasDrawer::begin(const Mat4& viewProjection) {
  glUseProgram(program_.id());
  glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(program_.uniform("uTexture"), 0);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  maskDepth_ = 0;
  texture_ = 0;
  mode_ = kNoTexture;
}

void CanvasDrawer::end() {
  flush();
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
}

// Recurses parent first, so children cover their parents. An inactive object prunes its whole
// subtree.
void CanvasDrawer::drawTree(const SceneObject& object) {
  if (!object.activeSelf()) return;
  const Mask* mask = liveMask(object);
  if (!mask) {
    addGraphics(object);
    for (const auto& child : object.children()) drawTree(*child);
    return;
  }
  // The mask's shape raises the stencil inside it; the subtree draws where it
  // is raised; the same shape lowers it again afterwards.
  flush();
  if (!mask->showMaskGraphic) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // Raises only pixels that pass both the stencil and depth tests. A pixel the shape covers twice
  // rises once, since it then no longer equals the reference.
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  addGraphics(object);
  // Copied before the flush, which empties both vectors; the same triangles are needed again to
  // lower the stencil.
  const std::vector<DrawVertex> shape = vertices_;
  const std::vector<std::uint32_t> shapeIndices = indices_;
  const unsigned shapeTexture = texture_;
  const int shapeMode = mode_;
  flush();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  // With nested masks the outer shape takes pixels from 0 to 1 and the inner one from 1 to 2, so
  // the inner children draw only where both overlap. Leaving the inner mask lowers 2 back to 1.
  glStencilFunc(GL_EQUAL, ++maskDepth_, 0xFF);
  for (const auto& child : object.children()) drawTree(*child);
  // The children's last batch must go out under the raised reference before the saved shape
  // replaces it.
  flush();
  vertices_ = shape;
  indices_ = shapeIndices;
  texture_ = shapeTexture;
  mode_ = shapeMode;
  // Colour stays off here, or the mask's graphic would be painted again over its children.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
  flush();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilFunc(GL_EQUAL, --maskDepth_, 0xFF);
}

void CanvasDrawer::addGraphics(const SceneObject& object) {
  const RectTransform* rect = object.getComponent<RectTransform>();
  if (!rect || rect->parts().graphics.empty()) return;
  const Mat4 world = object.transform().localToWorldMatrix();
  for (Graphic* graphic : rect->parts().graphics)
    if (graphic->isActiveAndEnabled()) addGraphic(*graphic, world);
}

void CanvasDrawer::addGraphic(Graphic& graphic, const Mat4& world) {
  const float groupAlpha = CanvasGroup::effectOn(graphic.object()).alpha;
  if (auto* text = dynamic_cast<Text*>(&graphic)) {
    addText(*text, world, groupAlpha);
    return;
  }
  unsigned texture = 0;
  // A RawImage uses its own texture even if its material has _MainTex. When the result is texture
  // 0, the graphic is drawn in plain vertex colour.
  if (auto* raw = dynamic_cast<RawImage*>(&graphic)) texture = textures_.texture(raw->texture.get());
  else if (Material* material = graphic.materialForRendering(); material && material->hasProperty("_MainTex"))
    texture = textures_.texture(material->mainTexture());
  // Must precede taking base: it may flush, which empties vertices_ and would leave an earlier
  // base pointing past the new batch.
  use(texture, texture ? kColourTexture : kNoTexture);
  const Color tint = tintOf(graphic);
  const UiMesh mesh = graphic.mesh();
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (const UiVertex& v : mesh.vertices) {
    DrawVertex d;
    d.position = place(world, v.position);
    d.uv = v.uv;
    d.color = v.color * tint;
    d.color.a *= groupAlpha;
    vertices_.push_back(d);
  }
  // Mesh indices count from the graphic's own first vertex: with 8 vertices already batched, index
  // 2 becomes 10.
  for (int index : mesh.indices) indices_.push_back(base + static_cast<std::uint32_t>(index));
}

void CanvasDrawer::addText(Text& text, const Mat4& world, float groupAlpha) {
  if (!font_.loaded()) return;
  use(font_.texture(), kAlphaTexture);
  const Rect rect = text.rectTransform().rect();
  const float ppu = text.pixelsPerUnit();
  const std::vector<TextRun> runs = text.runs();
  const std::vector<TextMetrics::GlyphLine> lines = text.glyphLines();
  float total = 0.0f;
  for (const auto& line : lines) total += line.height;
  const int anchor = static_cast<int>(text.alignment);
  // The alignment value counts row by row through a 3 by 3 grid: 5 gives row 1, column 2, which is
  // middle right.
  const int row = anchor / 3, column = anchor % 3;  // upper/middle/lower, left/centre/right
  // For a rect from y 0 to 100 and 40 units of lines, the top is 100, 70 or 40 for upper, middle
  // or lower.
  float top = row == 0 ? rect.yMax() : row == 1 ? rect.y + (rect.height + total) * 0.5f : rect.y + total;
  const Color tint = tintOf(text);
  for (const auto& line : lines) {
    const float bottom = top - line.height;
    // Stops at the first line that would cross the rect's lower edge. The small slack keeps a line
    // that fits exactly from being lost to float rounding.
    if (text.verticalOverflow == VerticalWrapMode::Truncate && bottom < rect.y - 1e-3f) break;
    const float left = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - line.width) * 0.5f
                                                          : rect.xMax() - line.width;
    for (const TextMetrics::PlacedGlyph& placed : line.glyphs) {
      const int pixels = pixelSizeOf(placed.size, ppu);
      const TextStyle& style = runs[static_cast<size_t>(placed.run)].style;
      const bool bold = style.bold || text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
      const Glyph* glyph = font_.glyph(placed.codePoint, pixels, bold);
      // Blank characters such as spaces have no bitmap. Skipping them shifts nothing, because
      // placed.x already holds each glyph's position.
      if (!glyph || glyph->size.x <= 0.0f) continue;
      Color color = style.color.value_or(text.color) * tint;
      // A run's alpha replaces the combined text and tint alpha, while the group's alpha still
      // multiplies the result.
      if (style.alpha) color.a = *style.alpha;
      color.a *= groupAlpha;
      // The glyph sits centred in the metric's cell, on a baseline a fifth
      // of the font size above the line's bottom.
      const float scale = 1.0f / ppu;
      const float baseline = bottom + (line.height - placed.size * TextMetrics::kLineHeight) + placed.size * 0.25f;
      // Atlas measures are in pixels, so scale brings them back to canvas units: a 20 pixel
      // advance at ppu 2 is 10 units, and a 12 unit cell leaves 1 unit on each side.
      const float cell = placed.x + left + (placed.width - glyph->advance * scale) * 0.5f;
      const Vec2 min(cell + glyph->bearing.x * scale, baseline + (glyph->bearing.y - glyph->size.y) * scale);
      const Vec2 max = min + glyph->size * scale;
      // The v coordinates are swapped because atlas rows run downwards: the quad's lower edge
      // takes uvMax.y.
      addQuad(world, min, max, Vec2(glyph->uvMin.x, glyph->uvMax.y), Vec2(glyph->uvMax.x, glyph->uvMin.y), color);
    }
    top = bottom;
  }
}

void CanvasDrawer::addQuad(const Mat4& world, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color) {
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  const Vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
  const Vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
  for (int i = 0; i < 4; ++i) {
    DrawVertex d;
    d.position = place(world, Vec3(corners[i], 0.0f));
    d.uv = uvs[i];
    d.color = color;
    vertices_.push_back(d);
  }
  // Corners run bottom left, top left, top right, bottom right, and the two triangles share the
  // diagonal from 0 to 2.
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

// Call before appending vertices. Elements that alternate between two textures cost one draw call
// per switch.
void CanvasDrawer::use(unsigned texture, int mode) {
  if (texture == texture_ && mode == mode_) return;
  flush();
  texture_ = texture;
  mode_ = mode;
}

void CanvasDrawer::flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  glUniform1i(program_.uniform("uTextureMode"), mode_);
  glActiveTexture(GL_TEXTURE0);
  // Bound anew at each flush, since rasterising a glyph binds the atlas while a batch is being
  // gathered.
  glBindTexture(GL_TEXTURE_2D, texture_);
  geometry_.upload(vertices_, indices_, true);
  geometry_.draw(0, static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
