#include "engine/services/Social.h"

#include <stdexcept>

#include "engine/services/SocialSimulator.h"

namespace engine {

Social& Social::current() {
  World* world = World::current();
  if (!world) throw std::logic_error("Social: no World is running");
  return SocialSimulator::of(*world);
}

}  // namespace engine
