/*
 * Switches a circle between its looks by activating and deactivating the objects of its images.
 * The green image's active flag is itself the record of progress: makeGreen sets it and isGreen
 * reads it back, so there is no second flag to keep in step.
 */
#include "game/ui/ProgressionCircle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ProgressionCircle, engine::Behaviour> registration("ProgressionCircle", [](auto& t) {
  t.field("orangeImage", &ProgressionCircle::orangeImage)
      .field("greenImage", &ProgressionCircle::greenImage)
      .field("chestImage", &ProgressionCircle::chestImage);
});

void setShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (engine::Image* i = image.get()) i->object().setActive(shown);
}

}  // namespace

// The panel's container lays circles out.
void ProgressionCircle::onCreate() { transform().setLocalPosition(engine::Vec3(0.0f)); }

// A circle without a green image counts as not green.
bool ProgressionCircle::isGreen() const {
  const engine::Image* green = greenImage.get();
  return green && green->object().activeSelf();
}

void ProgressionCircle::makeGreen(bool animate) {
  setShown(greenImage, true);
  if (!animate) {
    setShown(orangeImage, false);
    return;
  }
  // The orange image stays on while the green one grows from nothing. The growth starts after 0.5
  // s and lasts 1.5 s, so it ends 2 s after the call, but isGreen is already true from the start.
  if (engine::Image* green = greenImage.get()) {
    green->transform().setLocalScale(engine::Vec3(0.0f));
    engine::TransformTweens::scale(green->transform(), 1.0f, kPopSeconds)
        .setDelay(kPopDelaySeconds)
        .setEase(engine::Ease::OutElastic);
  }
}

void ProgressionCircle::showChest() {
  setShown(orangeImage, false);
  setShown(chestImage, true);
}

}  // namespace vandoly
