/*
 * Creation looks up the tab's rect and its button; setExpanded records the new state and tweens
 * the rect's width to the size that goes with it.
 */
#include "game/ui/ExpandableTabButton.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/common/TransformUtils.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ExpandableTabButton, engine::Behaviour> registration(
    "ExpandableTabButton", [](auto& t) {
      t.field("button", &ExpandableTabButton::button)
          .field("rectTransform", &ExpandableTabButton::rectTransform)
          .field("expanded", &ExpandableTabButton::expanded)
          .field("closeEase", &ExpandableTabButton::closeEase)
          .field("openEase", &ExpandableTabButton::openEase)
          .operation("setExpanded", &ExpandableTabButton::setExpanded);
    });

constexpr int kButtonDepth = 5;

}  // namespace

void ExpandableTabButton::onCreate() {
  rectTransform = &engine::RectTransform::of(object());
  button = TransformUtils::find<engine::Button>(&transform(), kButtonDepth);
}

void ExpandableTabButton::setExpanded(bool b) {
  // Killed first, or a toggle within the half second would leave two tweens writing the width.
  tween.kill();
  expanded = b;
  engine::RectTransform* rect = rectTransform.get();
  // Without a rect the new state is still recorded; just the animation is left out.
  if (!rect) return;
  // The lambdas run after this function has returned, so they capture their own Ref by value.
  const engine::Ref<engine::RectTransform> target(rect);
  // A tab closed while 200 wide goes from 200 to 115, still in the full 0.5 s.
  engine::Tween& widen = engine::Tweens::to([target] { return target->rect().width; },
                                           [target](float w) { target->setSizeWithCurrentAnchors(0, w); },
                                           b ? kOpenWidth : kClosedWidth, kSeconds);
  widen.setEase(b ? openEase : closeEase).setTarget(rect);
  tween = widen;
}

}  // namespace vandoly
