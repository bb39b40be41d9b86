#include "engine/services/Haptics.h"

#include <stdexcept>

#include "engine/services/HapticsRecorder.h"

namespace engine {

Haptics& Haptics::current() {
  World* world = World::current();
  if (!world) throw std::logic_error("Haptics: no World is running");
  return HapticsRecorder::of(*world);
}

}  // namespace engine
