/*
 * Registers LevelThumbnail by name with its sprite, its two colours and its delay, so that data
 * can set them.
 */
#include "game/flow/LevelThumbnail.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LevelThumbnail, engine::Behaviour> registration("LevelThumbnail", [](auto& t) {
  t.field("sprite", &LevelThumbnail::sprite)
      .field("color", &LevelThumbnail::color)
      .field("bgColor", &LevelThumbnail::bgColor)
      .field("delayBeforeShowing", &LevelThumbnail::delayBeforeShowing);
});

}  // namespace
}  // namespace vandoly
