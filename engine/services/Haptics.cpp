/*
 * Ties the haptics interface to the recorder held by the running World.
 */
#include "engine/services/Haptics.h"


#include "engine/services/HapticsRecorder.h"

namespace engine {

Haptics& Haptics::current() {
  return HapticsRecorder::of(World::running("Haptics"));
}

}  // namespace engine
