#pragma once
// Draws canvases: each element's graphics before its children, in hierarchy
// order, batched while texture and mask stay the same. Screen canvases go
// over the whole frame in pixels (their world space is the screen's); world
// canvases are drawn by each camera that sees their layer. A Mask clips its
// subtree to its graphic through the stencil buffer (masks nest).
#include <cstdint>
#include <vector>

#include "engine/draw/GlGeometry.h"
#include "engine/math/Types.h"

namespace engine {

class Camera;
class Canvas;
class FontAtlas;
class GlProgram;
class GlTextures;
class Graphic;
class SceneObject;
class Text;

class CanvasDrawer {
 public:
  CanvasDrawer(GlProgram& program, GlTextures& textures, FontAtlas& font);

  // Screen-space canvases by sorting order, onto the bound target of this size.
  void drawScreenCanvases(const std::vector<Canvas*>& canvases, int width, int height);
  // World-space canvases on layers the camera draws, farthest first.
  void drawWorldCanvases(const std::vector<Canvas*>& canvases, const Camera& camera, const Mat4& viewProjection);

 private:
  void begin(const Mat4& viewProjection);
  void end();
  void drawCanvas(Canvas& canvas);
  void drawTree(const SceneObject& object);
  // Adds the element's graphics to the batch; returns where they start.
  void addGraphics(const SceneObject& object);
  void addGraphic(Graphic& graphic, const Mat4& world);
  void addText(Text& text, const Mat4& world, float groupAlpha);
  void addQuad(const Mat4& world, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color);
  void use(unsigned texture, int mode);
  void flush();

  GlProgram& program_;
  GlTextures& textures_;
  FontAtlas& font_;
  GlGeometry geometry_;
  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  unsigned texture_ = 0;
  int mode_ = 0;  // the program's texture mode of the batch
  int maskDepth_ = 0;
};

}  // namespace engine
