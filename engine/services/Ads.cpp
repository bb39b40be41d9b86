#include "engine/services/Ads.h"

#include <stdexcept>

#include "engine/services/AdsSimulator.h"

namespace engine {

const char* adFormatName(AdFormat format) { return format == AdFormat::Interstitial ? "interstitial" : "rewarded"; }

Ads& Ads::current() {
  World* world = World::current();
  if (!world) throw std::logic_error("Ads: no World is running");
  return AdsSimulator::of(*world);
}

}  // namespace engine
