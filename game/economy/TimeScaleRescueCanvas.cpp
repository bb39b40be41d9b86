/*
 * Polls the time scale on each update and destroys its own object once the scale is 1 or more,
 * whoever restored it; restoreTimeScale() only sets the scale and leaves the removal to
 * onUpdate().
 */
#include "game/economy/TimeScaleRescueCanvas.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

namespace vandoly {

void TimeScaleRescueCanvas::onUpdate() {
  if (engine::Time::timeScale() >= 1.0f) engine::destroy(&object());
}

void TimeScaleRescueCanvas::restoreTimeScale() {
  engine::Log::info("Restoring time scale");
  engine::Time::setTimeScale(1.0f);
}

namespace {

const engine::TypeRegistration<TimeScaleRescueCanvas, engine::Behaviour> registration(
    "TimeScaleRescueCanvas", [](auto& t) { t.operation("restoreTimeScale", &TimeScaleRescueCanvas::restoreTimeScale); });

}  // namespace
}  // namespace vandoly
