/*
 * Registers the radial fill component and hands a given completion to its image unchanged as the
 * fill amount; without an image the call does nothing.
 */
#include "game/ui/ProgressCircle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ProgressCircle, engine::Behaviour> registration("ProgressCircle", [](auto& t) {
  t.field("image", &ProgressCircle::image).operation("setProgress", &ProgressCircle::setProgress);
});

}  // namespace

void ProgressCircle::setProgress(float p) {
  if (engine::Image* i = image.get()) i->setFillAmount(p);
}

}  // namespace vandoly
