/*
 * Draws the cameras and canvases of a frame into an offscreen screen target or into render
 * textures, and reads or presents the result. drawFrame sends each enabled camera through
 * renderCamera, which picks the target, and drawCamera, which clears it and draws the scene and
 * then the world canvases. The drawers are constructed with the programs, textures and font of
 * this object, so those members must stay declared before them.
 */
#include "engine/draw/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Gives liveCanvases something lasting to return by reference when there is no event system.
const std::vector<Canvas*> kNoCanvases;

const std::vector<Canvas*>& liveCanvases() {
  EventSystem* events = EventSystem::existing();
  return events ? events->canvases() : kNoCanvases;
}

// The skybox's colour when it has one, else the camera's background.
Color clearColorOf(const Camera& camera) {
  // The first property the sky material has wins, in this order; a sky with none of them falls
  // through to the background colour.
  if (camera.clearFlags == CameraClearFlags::Skybox)
    if (const Material* sky = RenderSettings::skybox())
      for (const char* property : {"_Tint", "_SkyTint", Material::kMainColor})
        if (sky->hasProperty(property)) return sky->getColor(property);
  return camera.backgroundColor;
}

}  // namespace

// previous_ is read in the initialiser list, before install replaces the backend, so the
// destructor can put the old one back.
GlRenderer::GlRenderer()
    : scene_(programs_, textures_), canvases_(programs_.coloured, textures_, font_), previous_(installed()) {
  install(this);
}

GlRenderer::~GlRenderer() {
  // If another backend was installed since, it is left in place.
  if (installed() == this) install(previous_);
}

void GlRenderer::drawFrame() {
  GlGeometry::resetDrawCalls();
  // Collecting comes before any drawing, so entries of destroyed textures are gone before this
  // frame looks textures up.
  textures_.collect();
  scene_.collect();
  screen_.ensure(Screen::width(), Screen::height());
  screen_.bind();
  // Opaque black is what shows where no camera draws.
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (RenderSystem* system = RenderSystem::existing()) {
    std::vector<Camera*> cameras;
    for (Camera* camera : system->cameras())
      if (camera && camera->enabled) cameras.push_back(camera);
    // A stable sort, so cameras of equal depth keep the order the render system lists them in; the
    // later one draws over the earlier.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) renderCamera(*camera);
  }
  // The last camera may have left a render texture's framebuffer bound.
  screen_.bind();
  canvases_.drawScreenCanvases(liveCanvases(), screen_.width(), screen_.height());
  drawCalls_ = GlGeometry::drawCalls();
}

void GlRenderer::renderCamera(Camera& camera) {
  if (RenderTexture* texture = camera.targetTexture.get()) {
    drawCamera(camera, textures_.target(*texture));
    texture->markDrawn();
    return;
  }
  // Needed here as well as in drawFrame, since renderCamera can be called on its own through the
  // backend interface.
  screen_.ensure(Screen::width(), Screen::height());
  drawCamera(camera, screen_);
}

void GlRenderer::drawCamera(Camera& camera, GlTarget& target) {
  target.bind();
  // glClear obeys the write masks, so a mask left off by earlier drawing would keep old depth or
  // colour in the target.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
      const Color c = clearColorOf(camera);
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    // Colour stays, so this camera's view is layered over what is already in the target.
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
  if (RenderSystem* system = RenderSystem::existing()) scene_.draw(camera, *system);
  canvases_.drawWorldCanvases(liveCanvases(), camera, camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::vector<Color32> GlRenderer::readPixels(const GlTarget& target) {
  std::vector<Color32> pixels(static_cast<size_t>(target.width()) * static_cast<size_t>(target.height()));
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  // Rows are packed without padding, to fit the tightly sized vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

std::vector<Color32> GlRenderer::readScreen() {
  screen_.ensure(Screen::width(), Screen::height());
  return readPixels(screen_);
}

void GlRenderer::readTarget(const RenderTexture& target, std::vector<Color32>& pixels) {
  pixels = readPixels(textures_.target(target));
}

// Framebuffer 0 is the window. The blit stretches the whole screen over the whole window without
// keeping its proportions: 800x600 into 1600x600 doubles only the width. Call it after drawFrame,
// which creates the screen's framebuffer.
void GlRenderer::present(int windowWidth, int windowHeight) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, screen_.width(), screen_.height(), 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
