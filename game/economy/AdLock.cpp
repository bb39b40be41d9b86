#include "game/economy/AdLock.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"

namespace vandoly {

void AdLock::onActivate() {
  startTimestamp = engine::Time::time();
  startRoutine(doExpire());
}

engine::Routine AdLock::doExpire() {
  // Read each frame: the adder sets `life` after the lock went live.
  co_await engine::waitUntil([this] { return engine::Time::time() - startTimestamp >= life; });
  engine::Log::info("InterstitialAd -> Ad lock expired");
  engine::destroy(this);
}

namespace {

const engine::TypeRegistration<AdLock, engine::Behaviour> registration("AdLock", [](auto& t) {
  t.field("life", &AdLock::life).field("isRv", &AdLock::isRv);
});

}  // namespace
}  // namespace vandoly
