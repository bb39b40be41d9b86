#pragma once
// The OpenGL drawing backend behind the render models. Made with a current
// GL context (HeadlessGl, or a DesktopWindow's), it installs itself as the
// RenderBackend while it lives, so `Camera::render` draws and render
// textures read back real pixels.
//
// A frame (`drawFrame`) of the current World: every enabled camera, in
// rising depth, draws into its target texture or the screen with its clear
// flags; then the screen canvases go over the screen. The screen is an
// offscreen framebuffer of Screen's size; `readScreen` reads it and
// `present` copies it into a window.
//
//   engine::HeadlessGl gl;
//   engine::GlRenderer renderer;
//   world.stepFrames(10);
//   renderer.drawFrame();
//   std::vector<engine::Color32> pixels = renderer.readScreen();
#include <memory>
#include <vector>

#include "engine/draw/CanvasDrawer.h"
#include "engine/draw/FontAtlas.h"
#include "engine/draw/GlPrograms.h"
#include "engine/draw/GlTextures.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GlRenderer : public RenderBackend {
 public:
  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void drawFrame();
  // The screen's pixels (Screen::width x height), bottom row first.
  std::vector<Color32> readScreen();
  // Copies the screen into the current context's window of this size.
  void present(int windowWidth, int windowHeight);
  // Draw calls of the last frame.
  int drawCalls() const { return drawCalls_; }
  // The built-in programs; replacing one (with one that failed) shows what a
  // broken program falls back to.
  GlPrograms& programs() { return programs_; }

  void renderCamera(Camera& camera) override;
  void readTarget(const RenderTexture& target, std::vector<Color32>& pixels) override;

 private:
  // The camera's view into `target`, cleared by its flags.
  void drawCamera(Camera& camera, GlTarget& target);
  std::vector<Color32> readPixels(const GlTarget& target);

  GlPrograms programs_;
  GlTextures textures_;
  FontAtlas font_;
  SceneDrawer scene_;
  CanvasDrawer canvases_;
  GlTarget screen_;
  int drawCalls_ = 0;
  RenderBackend* previous_ = nullptr;
};

}  // namespace engine
