/*
 * Names advertisement formats for log lines and resolves the service to the running World's
 * simulator.
 */
#include "engine/services/Ads.h"


#include "engine/services/AdsSimulator.h"

namespace engine {

const char* adFormatName(AdFormat format) { return format == AdFormat::Interstitial ? "interstitial" : "rewarded"; }

Ads& Ads::current() {
  return AdsSimulator::of(World::running("Ads"));
}

}  // namespace engine
