/*
 * Supplies the placing step of TextFitter: a preferred width of 200 and a margin of 8 give an x of
 * 108, while y keeps its value.
 */
#include "game/ui/PositionImageNextToText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PositionImageNextToText, TextFitter> registration("PositionImageNextToText");

}  // namespace

void PositionImageNextToText::place(engine::Text& fitted) {
  engine::RectTransform& own = engine::RectTransform::of(*this);
  own.setAnchoredPosition({fitted.preferredWidth() * 0.5f + margin, own.anchoredPosition().y});
}

}  // namespace vandoly
