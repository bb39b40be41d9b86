#pragma once
// One finger on the screen in the current frame. Positions are screen pixels,
// origin at the bottom-left corner, y up.
#include "engine/math/Types.h"

namespace engine {

enum class TouchPhase {
  Began,       // went down this frame
  Moved,       // a move was reported this frame (even one to the same pixel)
  Stationary,  // down, no move this frame
  Ended,       // lifted this frame; gone from the list next frame
  Canceled,    // the platform stopped tracking it this frame; gone next frame
};

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
