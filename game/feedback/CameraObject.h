#pragma once
// Marks an object that the framing preset above it collects as one of its
// objects to frame (CameraMultiTargetDefinition::findChildCameraObjects).
#include "engine/core/Behaviour.h"

namespace vandoly {

class CameraObject : public engine::Behaviour {};

}  // namespace vandoly
