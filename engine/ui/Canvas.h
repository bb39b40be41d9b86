#pragma once
// A canvas: the root of a tree of canvas elements (images, texts, buttons...)
// and the space they are laid out in.
//
//   ScreenSpaceOverlay  drawn over everything; its rectangle is the screen
//                       (Screen.h) divided by the scale factor, and its world
//                       space is screen pixels (x right, y up, origin at the
//                       bottom-left corner), so no camera is needed to hit it
//   ScreenSpaceCamera   laid out and hit exactly like an overlay (headless,
//                       nothing is drawn through the camera)
//   WorldSpace          a rectangle placed in the world by its own Transform
//                       and RectTransform; hit through `worldCamera` (or the
//                       main camera)
//
// Only a root canvas (no live canvas above it) has a mode and a scale; a
// canvas below another is a sorting group: with `overrideSorting` its
// elements sort by its own `sortingOrder`, else they belong to the parent's.
// Among canvases, a higher sorting order draws (and is hit) on top; overlays
// are above camera and world canvases; within one order, later in the
// hierarchy is on top.
//
// The scale factor of a screen canvas comes from a CanvasScaler on its
// object when it has one, else from `setScaleFactor` (default 1).
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

template <>
struct EnumNames<RenderMode> {
  static constexpr std::array<std::pair<const char*, RenderMode>, 3> names{
      {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
       {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
       {"WorldSpace", RenderMode::WorldSpace}}};
};

class Canvas : public Behaviour {
 public:
  // ---- editor-set fields ----
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;
  // The camera that sees a world canvas (null: the main camera).
  Ref<Camera> worldCamera;

  float scaleFactor() const;
  // The scale of a screen canvas without a CanvasScaler; ignored otherwise.
  void setScaleFactor(float factor);
  float ownScaleFactor() const { return scaleFactor_; }

  // No live canvas above this one.
  bool isRootCanvas() const;
  // The outermost live canvas at or above this one.
  Canvas& rootCanvas();
  const Canvas& rootCanvas() const;
  // The root's mode is an overlay or a camera canvas.
  bool isScreenSpace() const;
  // The canvas whose sorting order the elements below this one use.
  const Canvas& sortingCanvas() const;
  // The camera through which screen points reach this canvas: null for a
  // screen canvas, the world camera (or the main camera) for a world one.
  Camera* eventCamera() const;

  RectTransform& rectTransform();
  // The size of the canvas rectangle in canvas units.
  Vec2 size();

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;
  void onDestroy() override;

 private:
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
