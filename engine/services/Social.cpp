/*
 * Resolves the service through the running World on each call, caching nothing.
 */
#include "engine/services/Social.h"


#include "engine/services/SocialSimulator.h"

namespace engine {

Social& Social::current() {
  return SocialSimulator::of(World::running("Social"));
}

}  // namespace engine
