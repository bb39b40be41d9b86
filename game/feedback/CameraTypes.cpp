// Registration of the camera's marker and data components.
#include "engine/core/TypeRegistry.h"
#include "game/feedback/CameraFovDefinition.h"
#include "game/feedback/CameraObject.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CameraObject, engine::Behaviour> cameraObjectType("CameraObject");
const engine::TypeRegistration<CameraFovDefinition, engine::Behaviour> cameraFovDefinitionType(
    "CameraFovDefinition", [](auto& t) { t.field("fieldOfView", &CameraFovDefinition::fieldOfView); });

}  // namespace
}  // namespace vandoly
