/*
 * Static helpers that share no state. The placement functions reduce a position to a viewport
 * fraction from 0 to 1 and scale it by the canvas size, with the Canvas forms all ending in
 * ViewportToCanvasPosition. The button helpers search a limited depth below the button for the
 * parts they change. The rest switch a text between localised and plain content and spawn animated
 * icon copies.
 */
#include "game/ui/UIUtils.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/TransformUtils.h"
#include "game/ui/WiggleButton.h"

namespace vandoly {
namespace {

// How deep below a button its parts are looked for.
constexpr int kButtonPartsDepth = 5;
constexpr float kDisabledScale = 0.95f;
constexpr float kDisabledScaleSeconds = 0.5f;
constexpr float kDisabledImageAlpha = 0.7f;
constexpr float kDisabledTextAlpha = 0.4f;
constexpr float kFlyingIconMinScale = 0.75f;
constexpr float kFlyingIconMaxScale = 1.25f;
constexpr float kFlyingIconFadeInSeconds = 0.25f;

// Multiplies the current alpha instead of setting it, so parts keep their relative transparency:
// an image at 0.5 dimmed by 0.7 ends at 0.35.
template <typename G>
void dimAlpha(engine::Button& button, float factor) {
  std::vector<G*> graphics;
  TransformUtils::findAll<G>(button.transform(), graphics, kButtonPartsDepth);
  for (G* g : graphics) g->color.a *= factor;
}

}  // namespace

engine::Vec2 UIUtils::WorldToCanvasPosition(engine::RectTransform& canvas, const engine::Camera& camera,
                                            const engine::Vec3& position) {
  const engine::Vec3 v = camera.worldToViewportPoint(position);
  const engine::Vec2 size = canvas.rect().size();
  const engine::Vec2 pivot = canvas.pivot();
  // The viewport's origin is its lower left corner, so the pivot's offset is taken off. On a
  // canvas 800 wide, x 0.75 gives 600 - 400 = 200 with a pivot of 0.5, and 600 with a pivot of 0.
  return {v.x * size.x - size.x * pivot.x, v.y * size.y - size.y * pivot.y};
}

engine::Vec3 UIUtils::WorldToCanvasPosition(engine::Canvas& canvas, const engine::Vec3& worldPosition,
                                            const engine::Camera* camera) {
  if (!camera) camera = engine::Camera::main();
  if (!camera) return engine::Vec3(0.0f);
  return ViewportToCanvasPosition(canvas, camera->worldToViewportPoint(worldPosition));
}

engine::Vec3 UIUtils::ViewportToCanvasPosition(engine::Canvas& canvas, const engine::Vec3& viewportPosition) {
  const engine::Vec2 size = canvas.size();
  // Equals the pivot form with the pivot at 0.5: x 0.25 on a width of 800 gives -200.
  return {(viewportPosition.x - 0.5f) * size.x, (viewportPosition.y - 0.5f) * size.y, 0.0f};
}

engine::Vec3 UIUtils::ScreenToCanvasPosition(engine::Canvas& canvas, const engine::Vec3& screenPosition) {
  // Pixels become a fraction of the screen first, so the canvas may have a different size from the
  // screen: pixel 480 of 1920 gives 0.25.
  const engine::Vec3 viewport(screenPosition.x / static_cast<float>(engine::Screen::width()),
                              screenPosition.y / static_cast<float>(engine::Screen::height()), 0.0f);
  return ViewportToCanvasPosition(canvas, viewport);
}

void UIUtils::disableButtons(const std::vector<engine::Button*>& buttons) {
  for (engine::Button* button : buttons) {
    if (!button) continue;
    if (auto* wiggle = TransformUtils::find<WiggleButton>(&button->transform(), kButtonPartsDepth)) wiggle->setEnabled(false);
    // The target scale is absolute, so a repeated call does not shrink the button further, while
    // the alphas below do compound. OutBack overshoots, so the button dips slightly under 0.95
    // before it settles.
    engine::TransformTweens::scale(button->transform(), kDisabledScale, kDisabledScaleSeconds)
        .setEase(engine::Ease::OutBack);
    dimAlpha<engine::Image>(*button, kDisabledImageAlpha);
    dimAlpha<engine::Text>(*button, kDisabledTextAlpha);
  }
}

void UIUtils::disableButton(engine::Button* button) {
  if (button) disableButtons({button});
}

void UIUtils::setButtonText(engine::Button& button, const engine::LocalizedString& string) {
  std::vector<engine::LocalizedStringBinder*> binders;
  TransformUtils::findAll<engine::LocalizedStringBinder>(button.transform(), binders, kButtonPartsDepth);
  for (engine::LocalizedStringBinder* binder : binders) binder->setLocalizedString(string);
}

void UIUtils::setLevelsText(engine::Text* text, engine::LocalizedStringBinder* binder, std::int64_t keyId,
                            const std::string& fallback) {
  if (keyId == 0) {
    // The binder goes off before the plain text is set, so that it does not stay in charge of a
    // text it no longer describes.
    if (binder) binder->setEnabled(false);
    if (text) text->setText(fallback);
    return;
  }
  // With a key but no binder the text stays as it was; the fallback is not used here.
  if (!binder) return;
  // The reference is set before enabling, so the binder never comes on with the previous entry.
  binder->setLocalizedString({"Levels", keyId});
  binder->setEnabled(true);
}

engine::SceneObject& UIUtils::spawnFlyingIcon(engine::SceneObject& icon, engine::Vec3 position) {
  engine::SceneObject* copy = engine::instantiate(icon, position, engine::identityRotation(), icon.transform().parent());
  // The copy takes over the hidden icon's inactive state, so it has to be activated; the icon
  // itself stays hidden.
  copy->setActive(true);
  engine::Transform& t = copy->transform();
  // Scales relative to the icon's own size: a local scale of 0.5 ends between 0.375 and 0.625.
  t.setLocalScale(t.localScale() * engine::Random::shared().range(kFlyingIconMinScale, kFlyingIconMaxScale));
  // The fade starts from the alpha copied from the icon, so it shows only if that alpha is below
  // 1.
  if (auto* graphic = copy->getComponent<engine::Graphic>()) engine::UiTweens::fade(*graphic, 1.0f, kFlyingIconFadeInSeconds);
  return *copy;
}

}  // namespace vandoly
