/*
 * Fills a container with copies of a template circle and turns circles green one at a time. No
 * progress is counted here: makeNextCircleGreen searches below the panel on each call and asks the
 * circles themselves. The title goes either through the localisation binder or straight into the
 * text.
 */
#include "game/ui/ProgressionPanel.h"

#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Text.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/VibrationManager.h"
#include "game/ui/ProgressionCircle.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ProgressionPanel, engine::Behaviour> registration("ProgressionPanel", [](auto& t) {
  t.field("progressionCircleTemplate", &ProgressionPanel::progressionCircleTemplate)
      .field("circleContainer", &ProgressionPanel::circleContainer)
      .field("unlockedText", &ProgressionPanel::unlockedText)
      .field("greenLine", &ProgressionPanel::greenLine)
      .field("vibrateOnGreenCircle", &ProgressionPanel::vibrateOnGreenCircle)
      .field("unlockedLocalizedString", &ProgressionPanel::unlockedLocalizedString)
      .operation("makeNextCircleGreen", &ProgressionPanel::makeNextCircleGreen)
      .operation("hideGreenLine", &ProgressionPanel::hideGreenLine);
});

constexpr int kCircleDepth = 5;

}  // namespace

ProgressionCircle* ProgressionPanel::addCircle() {
  ProgressionCircle* circleTemplate = progressionCircleTemplate.get();
  engine::SceneObject* container = circleContainer.get();
  if (!circleTemplate || !container) return nullptr;
  engine::SceneObject* copy = engine::instantiate(circleTemplate->object(), engine::Vec3(0.0f),
                                                  engine::Quat(1.0f, 0.0f, 0.0f, 0.0f), &container->transform());
  // Null when the template or container is missing, when no copy was made or when the copy has no
  // circle component, so a caller must check before using it.
  return copy ? copy->getComponent<ProgressionCircle>() : nullptr;
}

// A count of zero or less adds nothing, and circles from earlier calls stay, so counts add up. A
// circle that can't be created is passed over silently.
void ProgressionPanel::addCircles(int count) {
  for (int i = 0; i < count; ++i) addCircle();
}

void ProgressionPanel::makeNextCircleGreen() {
  std::vector<ProgressionCircle*> circles;
  TransformUtils::findAll<ProgressionCircle>(transform(), circles, kCircleDepth);
  for (ProgressionCircle* circle : circles) {
    if (circle->isGreen()) continue;
    // For a circle with a green image, makeGreen activates that image before the animation begins.
    // A second call during the pop therefore skips this circle and takes the next one.
    circle->makeGreen(true);
    // Stops after one circle; without this a single call would turn the whole row green.
    break;
  }
  if (vibrateOnGreenCircle) VibrationManager::vibrateGuidePointImpact();
}

void ProgressionPanel::setTitle(const engine::LocalizedString& string, const std::string& fallback) {
  engine::LocalizedStringBinder* binder = unlockedLocalizedString.get();
  if (string.isEmpty() || !binder) {
    // The fallback is written to the text directly and the binder is left as it was.
    if (engine::Text* text = unlockedText.get()) text->setText(fallback);
    return;
  }
  // The string goes in first, so a disabled binder is not switched on while it still holds its
  // previous string.
  binder->setLocalizedString(string);
  binder->setEnabled(true);
}

void ProgressionPanel::hideGreenLine() {
  if (engine::SceneObject* line = greenLine.get()) line->setActive(false);
}

}  // namespace vandoly
