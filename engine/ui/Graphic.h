#pragma once
// Base of everything a canvas draws: images, raw images, texts, shapes and
// lines. A graphic fills its RectTransform's rectangle (added to the object
// when missing) with a colour, and is what pointers hit: a live graphic with
// `raycastTarget` under a live canvas is hit where a screen point falls in its
// rectangle, shrunk by `raycastPadding` (see EventSystem.h for routing).
//
//   color           RGBA 0..1 (default opaque white); fades tween its alpha
//   raycastTarget   takes part in hit tests (default true)
//   raycastPadding  (left, bottom, right, top) canvas units taken off the hit
//                   area; negative values enlarge it (default 0)
//   material        the material it draws with; null = the shared default UI
//                   material ("UI/Default": _Color, _MainTex, _Stencil,
//                   _StencilComp (8, always), _StencilOp, _StencilReadMask,
//                   _StencilWriteMask, _ColorMask)
//
// Headless nothing is drawn, but the drawn colour (with canvas groups), the
// mesh (with mesh effects) and a redraw counter are real.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/ui/RaycastPadding.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::white;
  bool raycastTarget = true;
  RaycastPadding raycastPadding{*this};
  Ref<Material> material;

  Graphic() = default;
  ~Graphic() override;

  RectTransform& rectTransform();
  // The nearest live canvas at or above the object, or null.
  Canvas* canvas() const;

  float alpha() const { return color.a; }
  void setAlpha(float alpha) { color.a = alpha; }
  // `color` with its alpha multiplied by the canvas groups above.
  Color drawnColor() const;

  // The shared default UI material.
  static Material& defaultMaterial();
  // What it draws with: a per-instance copy once made, else `material`,
  // else the default. Subclasses may substitute their own.
  virtual Material* materialForRendering();
  // A copy of the current material that only this graphic uses, made on
  // the first call (named original + " (Instance)") and kept; changing it
  // changes no other graphic.
  Material& instanceMaterial();

  // The geometry as drawn: populateMesh, then the live mesh effects.
  UiMesh mesh();
  // Marks the graphic for redrawing (a changed shape, points, texture).
  void setAllDirty() { ++redraws_; }
  int redrawCount() const { return redraws_; }

  // The screen point is on this graphic, seen through `camera` (null for a
  // screen canvas). Looks only at the geometry, not at canvases or groups.
  bool hitTest(Vec2 screenPoint, const Camera* camera);
  // The same for a point already in the graphic's local space, its rectangle
  // given: the rectangle shrunk by the padding. Shapes with holes override it.
  virtual bool containsLocalPoint(Vec2 localPoint, const Rect& rect) const;

  void onActivate() override;
  void onDeactivate() override;

  // The hit area may have grown (padding, a graphic going live).
  void hitAreaChanged();

 protected:
  // Default: one quad over the rectangle in `color`.
  virtual void populateMesh(UiMesh& mesh, const Rect& rect);

 private:
  std::unique_ptr<Material> instance_;
  int redraws_ = 0;
};

}  // namespace engine
