#pragma once
// An image the finger drags across its canvas, optionally kept within
// `limitToRadius` canvas units of its anchor.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace vandoly {

class DraggableImage : public engine::Behaviour,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
 public:
  bool dragOnSurfaces = true;  // drag on the rectangle under the finger, else on the canvas
  float limitToRadius = 0.0f;  // canvas units; 0 = no limit
  bool inputEnabled = true;

  // Run-time state.
  engine::Ref<engine::RectTransform> m_DraggingPlane;
  engine::Ref<engine::Image> image;
  engine::Vec3 offset{0.0f};  // image position − the finger's point when the drag began
  bool touchDown = false;

  void onStart() override;
  void onBeginDrag(engine::PointerEventData& event) override;
  void onDrag(engine::PointerEventData& event) override;
  void onEndDrag(engine::PointerEventData& event) override;

 private:
  void keepWithinRadius();
};

}  // namespace vandoly
