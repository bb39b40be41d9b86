/*
 * Drives a bar by moving the right edge of the fill rectangle instead of scaling it.
 * handleLevelStarted reads the fill's width into progressBarWidth, and onUpdate turns the
 * provider's remaining fraction of that width into the edge's offset. A missing fill or provider
 * leaves the bar as it stands.
 */
#include "game/ui/ProgressManager.h"

#include <string>

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ProgressManager, engine::Behaviour> registration("ProgressManager", [](auto& t) {
  using P = ProgressManager;
  t.field("progressBarContainer", &P::progressBarContainer)
      .field("progressBarFill", &P::progressBarFill)
      .field("progressBarWidth", &P::progressBarWidth)
      .field("findProgressProviderOnScene", &P::findProgressProviderOnScene)
      .field("progressProvider", &P::progressProvider)
      .field("title", &P::title)
      .field("applyColorGradient", &P::applyColorGradient)
      .field("colorGradient", &P::colorGradient)
      .field("progressBarFillImage", &P::progressBarFillImage)
      .operation("handleLevelStarted", &P::handleLevelStarted);
});

constexpr int kSearchDepth = 5;

// Moves the right edge alone: x of offsetMax changes and its y is written back as it was. A
// negative value pulls the edge to the left.
void setRightOffset(engine::RectTransform& rect, float right) { rect.setOffsetMax({right, rect.offsetMax().y}); }

// The loaded level's own index comes first. Without a loaded level the manager's index stands in,
// and without a manager 0, so the texts then read 0 and 1.
int shownLevelIndex() {
  const GameManager* game = GameManager::Instance.get();
  if (!game) return 0;
  const Level* level = game->getLoadedLevel();
  return level ? level->levelIndex : game->levelIndex;
}

}  // namespace

void ProgressManager::onCreate() {
  if (findProgressProviderOnScene) setProgressProvider(TransformUtils::findInScene<ProgressProvider>(kSearchDepth));
  handleLevelStarted();
}

void ProgressManager::setProgressProvider(ProgressProvider* provider) {
  // The provider is stored even when there is no container; only the reset and the change of
  // visibility are skipped then.
  progressProvider = provider;
  engine::RectTransform* container = progressBarContainer.get();
  if (!container) return;
  resetBarFill();
  container->object().setActive(provider != nullptr);
}

void ProgressManager::handleLevelStarted() {
  if (engine::RectTransform* fill = progressBarFill.get()) {
    // Kept so that onUpdate can colour the fill without looking the component up again.
    progressBarFillImage = fill->object().getComponent<engine::Image>();
    progressBarWidth = fill->rect().width;
    resetBarFill();
  }
  auto* from = TransformUtils::find<engine::Text>(&transform(), fromLevelTextName, kSearchDepth);
  auto* to = TransformUtils::find<engine::Text>(&transform(), toLevelTextName, kSearchDepth);
  // The two texts go together: if one is missing, the other is not changed either.
  if (!from || !to) return;
  const int index = shownLevelIndex();
  from->setText(std::to_string(index));
  to->setText(std::to_string(index + 1));
}

void ProgressManager::resetBarFill() {
  if (engine::RectTransform* fill = progressBarFill.get()) setRightOffset(*fill, -progressBarWidth);
}

void ProgressManager::onUpdate() {
  engine::RectTransform* fill = progressBarFill.get();
  ProgressProvider* provider = progressProvider.get();
  if (!fill || !provider) return;
  // Clamping keeps the offset within the bar's width and the gradient position within 0..1,
  // whatever the provider reports. With a width of 200 and p = 0.25 the edge stands at -50 and the
  // gradient is read at 0.75.
  const float p = engine::math::clamp01(provider->getProgress());
  setRightOffset(*fill, -(p * progressBarWidth));
  if (engine::Image* image = progressBarFillImage.get(); image && applyColorGradient)
    image->color = colorGradient.evaluate(1.0f - p);
}

}  // namespace vandoly
