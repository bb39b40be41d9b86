#include "game/ui/FilmEffectUI.h"

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {

namespace {

void slideBar(engine::Image* bar, float y, float duration) {
  if (bar) engine::UiTweens::anchorPosY(engine::RectTransform::of(bar->object()), y, duration);
}

}  // namespace

engine::Routine FilmEffectUI::doStart() {
  slideBar(topImage.get(), -kBarOffset, kBarSeconds);
  slideBar(bottomImage.get(), kBarOffset, kBarSeconds);
  tweenFieldOfView(fov, kFovSeconds);
  co_return;
}

void FilmEffectUI::tweenFieldOfView(float degrees, float duration) {
  fovTween_.kill();
  if (engine::Camera* camera = engine::Camera::main())
    fovTween_ = engine::RenderTweens::fieldOfView(*camera, degrees, duration);
}

void FilmEffectUI::hideAndDestroy(float duration) {
  inputEnabled = false;
  tweenFieldOfView(kDefaultFov, duration);
  slideBar(topImage.get(), kBarOffset, duration);
  slideBar(bottomImage.get(), -kBarOffset, duration);
  engine::destroy(&object(), duration);
}

void FilmEffectUI::onDeactivate() {
  fovTween_.kill();
  if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = kDefaultFov;
}

namespace {

const engine::TypeRegistration<FilmEffectUI, UIManager> registration("FilmEffectUI", [](auto& t) {
  t.field("topImage", &FilmEffectUI::topImage).field("bottomImage", &FilmEffectUI::bottomImage).field("fov", &FilmEffectUI::fov);
});

}  // namespace
}  // namespace vandoly
