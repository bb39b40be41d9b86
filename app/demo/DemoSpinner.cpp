/*
 * Rotates the object by speed times frame time and adds up the degrees, logging when another whole
 * turn is complete.
 */
#include "app/demo/DemoSpinner.h"

#include <cmath>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

namespace vandoly::demo {

namespace {
const engine::TypeRegistration<DemoSpinner, engine::Behaviour> registration("DemoSpinner", [](auto& t) {
  t.field("degreesPerSecond", &DemoSpinner::degreesPerSecond).field("axis", &DemoSpinner::axis);
});
}  // namespace

void DemoSpinner::onUpdate() {
  float step = degreesPerSecond * engine::Time::deltaTime();
  transform().rotate(axis, step);
  // Whole turns are compared before and after the step. At 90 degrees a second and 60 frames a
  // second a step is about 1.5 degrees, so a turn takes about 240 frames. fabs lets a negative
  // speed count as well.
  int before = static_cast<int>(std::floor(std::fabs(turned_) / 360.0f));
  turned_ += step;
  int after = static_cast<int>(std::floor(std::fabs(turned_) / 360.0f));
  if (after > before)
    engine::Log::info(name() + " turned " + std::to_string(after) + (after == 1 ? " time" : " times"));
}

}  // namespace vandoly::demo
