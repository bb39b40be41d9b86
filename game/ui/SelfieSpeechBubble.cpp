/*
 * Registers the bubble type, adding no fields or operations of its own.
 */
#include "game/ui/SelfieSpeechBubble.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SelfieSpeechBubble, SpeechBubble> registration("SelfieSpeechBubble", [](auto&) {});

}  // namespace
}  // namespace vandoly
