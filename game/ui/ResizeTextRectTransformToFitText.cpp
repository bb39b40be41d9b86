/*
 * Tells TextFitter which text to fit and how to size it. Axis 0 is the width: a preferred width of
 * 120 with a margin of 10 gives 130.
 */
#include "game/ui/ResizeTextRectTransformToFitText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ResizeTextRectTransformToFitText, TextFitter> registration(
    "ResizeTextRectTransformToFitText");

}  // namespace

engine::Text* ResizeTextRectTransformToFitText::textToFit() { return object().getComponent<engine::Text>(); }

void ResizeTextRectTransformToFitText::place(engine::Text& fitted) {
  engine::RectTransform::of(fitted).setSizeWithCurrentAnchors(0, fitted.preferredWidth() + margin);
}

}  // namespace vandoly
