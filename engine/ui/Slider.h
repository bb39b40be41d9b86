#pragma once
// A slider: a value between minValue and maxValue (default 0..1) that the
// player sets by pressing or dragging along it while it is interactable.
// `onValueChanged` hears every change of the value, from the player or from
// setValue; setValueWithoutNotify changes it silently.
//
// The pointer's place along the slider's track (the rectangle of the handle's
// parent, else of the fill's parent, else the slider's own) gives the value;
// the fill rectangle's anchors span 0..value along the direction and the
// handle's anchors sit at the value.
#include <array>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
  static constexpr std::array<std::pair<const char*, SliderDirection>, 4> names{
      {{"LeftToRight", SliderDirection::LeftToRight},
       {"RightToLeft", SliderDirection::RightToLeft},
       {"BottomToTop", SliderDirection::BottomToTop},
       {"TopToBottom", SliderDirection::TopToBottom}}};
};

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  ListenerList<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers); notifies on change.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  // The value as a fraction 0..1 of the range.
  float normalizedValue() const;
  void setNormalizedValue(float fraction);

  void onCreate() override;
  void onPointerDown(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onInitializePotentialDrag(PointerEventData& event) override;

 private:
  float clampValue(float value) const;
  void set(float value, bool notify);
  void showValue();
  void followPointer(const PointerEventData& event);
  float value_ = 0.0f;
};

}  // namespace engine
