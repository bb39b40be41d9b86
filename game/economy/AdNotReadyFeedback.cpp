#include "game/economy/AdNotReadyFeedback.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {

void AdNotReadyFeedback::onStart() { engine::destroy(&object(), kDisplaySeconds); }

namespace {

const engine::TypeRegistration<AdNotReadyFeedback, engine::Behaviour> registration("AdNotReadyFeedback");

}  // namespace
}  // namespace vandoly
