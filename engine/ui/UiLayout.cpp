/*
 * Sizes an element by the texts on its own object and forwards a rebuild to its RectTransform.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

float UiLayout::preferredWidth(RectTransform& rect) {
  float width = 0.0f;
  // Texts on one object do not add up: widths of 40 and 60 give 60. Disabled or inactive ones are
  // ignored.
  for (Text* text : rect.object().getComponents<Text>())
    if (text->isActiveAndEnabled()) width = std::max(width, text->preferredWidth());
  return width;
}

float UiLayout::preferredHeight(RectTransform& rect) {
  float height = 0.0f;
  for (Text* text : rect.object().getComponents<Text>())
    if (text->isActiveAndEnabled()) height = std::max(height, text->preferredHeight());
  return height;
}

void UiLayout::rebuild(RectTransform& rect) { rect.refreshTree(); }

}  // namespace engine
