/*
 * Switches two objects on and off in opposition by the distance between two transforms. A routine
 * started with the component measures through tick(), which hands the result to setClose(); only a
 * change of state there reaches refreshState().
 */
#include "game/components/ManageEnabledBasedOnVicinity.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

engine::Routine ManageEnabledBasedOnVicinity::monitor() {
  tick();
  // The first tick changes nothing when the result equals the initial value of close, so the state
  // is applied here once regardless.
  refreshState();
  while (enabled()) {
    if (monitoringPeriod > 0.0f)
      co_await engine::waitSeconds(monitoringPeriod);
    else
      co_await engine::nextFrame();
    if (!enabled()) break;
    tick();
  }
}

void ManageEnabledBasedOnVicinity::tick() {
  if (!from || !to) return;
  lastDistance = glm::length(ignoredAxis.strip(to->position() - from->position()));
  // The comparison is strict: at exactly `distance` the two count as far.
  setClose(lastDistance < distance);
}

void ManageEnabledBasedOnVicinity::setClose(bool value) {
  if (value == close) return;
  close = value;
  refreshState();
}

void ManageEnabledBasedOnVicinity::refreshState() {
  if (enabledWhenClose) enabledWhenClose->setActive(close);
  if (enabledWhenFar) enabledWhenFar->setActive(!close);
}

namespace {
using R = ManageEnabledBasedOnVicinity;
const engine::TypeRegistration<R, engine::Behaviour> registration("ManageEnabledBasedOnVicinity", [](auto& t) {
  t.field("enabledWhenClose", &R::enabledWhenClose)
      .field("enabledWhenFar", &R::enabledWhenFar)
      .field("ignoredAxis", &R::ignoredAxis)
      .field("from", &R::from)
      .field("to", &R::to)
      .field("distance", &R::distance)
      .field("monitoringPeriod", &R::monitoringPeriod)
      .operation("setClose", &R::setClose)
      .operation("refreshState", &R::refreshState);
});
}  // namespace

}  // namespace vandoly
