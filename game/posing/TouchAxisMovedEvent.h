#pragma once
// How far the finger moved along an axis, for listeners set in content.
#include "engine/runtime/ListenerList.h"

namespace vandoly {

using TouchAxisMovedEvent = engine::ListenerList<float>;

}  // namespace vandoly
