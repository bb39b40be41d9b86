#pragma once
// An on-screen joystick: the player presses its background and drags; the
// input is the pointer's offset from the background's centre as a fraction
// of its half-size, each axis -1..1, the length at most 1.
//
//   handleRange  how far the handle follows, in background half-sizes (1)
//   deadZone     input lengths up to this read as zero (0)
//   axisOptions  Both, or only the Horizontal or Vertical axis
//   snapX/snapY  the axis reads -1, 0 or 1 (its sign)
//
// Letting go (or deactivating) brings the input and the handle back to zero.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

template <>
struct EnumNames<AxisOptions> {
  static constexpr std::array<std::pair<const char*, AxisOptions>, 3> names{
      {{"Both", AxisOptions::Both}, {"Horizontal", AxisOptions::Horizontal}, {"Vertical", AxisOptions::Vertical}}};
};

class Joystick : public Behaviour, public PointerDownHandler, public DragHandler, public PointerUpHandler {
 public:
  float handleRange = 1.0f;
  float deadZone = 0.0f;
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  Ref<RectTransform> background;  // null: the joystick's own rectangle
  Ref<RectTransform> handle;

  float horizontal() const;
  float vertical() const;
  Vec2 direction() const { return {horizontal(), vertical()}; }

  void onPointerDown(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;
  void onDeactivate() override;

 private:
  void release();
  Vec2 input_{0.0f};
};

}  // namespace engine
