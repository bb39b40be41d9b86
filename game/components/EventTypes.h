#pragma once
// The listener lists that triggers and adapters invoke, by what they carry.
// Each is a content field type: persistent calls named in the level file run
// first, then the listeners code adds.
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

using BoolEvent = engine::ListenerList<bool>;
using ToggleBooleanEvent = engine::ListenerList<bool>;
using FloatEaseValueEvent = engine::ListenerList<float>;
using FloatEvent = engine::ListenerList<float>;
using EventColor = engine::ListenerList<engine::Color>;
using EventVector3 = engine::ListenerList<engine::Vec3>;
using TransformEvent = engine::ListenerList<engine::Transform*>;
// Screen pixels along a touch axis, scaled.
using TouchAxisMovedEvent = engine::ListenerList<float>;

}  // namespace vandoly
