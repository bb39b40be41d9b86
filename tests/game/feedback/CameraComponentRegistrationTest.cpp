// What level content may name of the camera components: each type by its
// name, with the operations listener lists bind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

// Each camera component is looked up in the type registry under the name that content uses, and
// then each operation listed for it is looked up on the type found. Content refers to both by
// string, so a renamed or unregistered component would still compile and fail only when a level
// loads; this table turns that into a test failure. The last check looks for a field that a
// derived type takes over from its base.
TEST(CameraComponentRegistration, EveryTypeAndTheOperationsContentBindsAreRegistered) {
  struct Case {
    const char* type;
    std::vector<std::string> operations;
  };
  // An empty list means that only the type's name is checked, not that the type has no operations.
  // A new component that content may name needs a row here, and an operation belongs in its row
  // once a listener list binds it.
  const Case cases[] = {
      {"ShakeCamera", {"InduceStress"}},
      {"AddSceneObjectToCameraMultiTarget", {}},
      {"AssignAllActiveAnimatorsToCameraMultiTarget", {}},
      {"AssignAllActiveAnimatorLimbsToCameraMultiTarget", {"generate", "findAndAssignLimbs"}},
      {"AssignIKEffectorsToCameraMultiTarget", {}},
      {"AssignRagdollLimbsToCameraMultiTarget", {}},
      {"CameraSwapTargetsWithClones", {}},
      {"CameraSwapTargetsWithFollowingClonesSnapToY", {}},
      {"RemoveSceneObjectFromCameraDefinition", {"remove"}},
      {"AssignCameraTargetDefinition", {}},
      {"OverrideCameraMultiTargetDefinition", {}},
      {"AddYawToCameraDefinition", {}},
      {"SetOrientCameraImmediately", {}},
      {"FadeCameraMultiTarget", {"setTime"}},
      {"CameraBlendLine", {"setTime", "updateBlendShapes"}},
      {"MoveYawTo", {"moveYaw"}},
      {"MovePitchTo", {}},
      {"MoveYawBy", {"move", "moveYawBy"}},
      {"MovePitchBy", {"move", "movePitchBy"}},
      {"SetYaw", {}},
      {"RotateYawConstantly", {}},
      {"ContainCameraYaw", {}},
      {"MoveCameraTo", {}},
      {"SetCameraPadding", {}},
      {"SetCameraSmoothTime", {}},
      {"SetCameraDampingSpeed", {}},
      {"SetCameraTargetUpdateType", {}},
      {"SetCameraFieldOfView", {}},
      {"CameraFieldOfViewEffect", {}},
      {"SetCameraColor", {}},
      {"SetCameraCullingMask", {}},
      {"SetCameraAsParent", {}},
      {"FaceCamera", {}},
      {"OrientToCamera", {}},
      {"OrientInFrontOfCamera", {"generate"}},
      {"OrientToFaceObjects", {"generate"}},
      {"CrossFadeOrientation", {"setTime"}},
      {"OrientCameraImmediatelyWhenFar", {}},
      {"CameraKeepLookingAtObject", {}},
      {"KeepLightFacingAwayFromCamera", {}},
      {"SyncTransformWithCamera", {}},
  };
  for (const Case& c : cases) {
    const engine::TypeInfo* info = engine::TypeRegistry::instance().find(c.type);
    // A missing type ends the test at once, because its info is needed for the operations. A
    // missing operation is only noted, so one run can report several of them.
    ASSERT_NE(info, nullptr) << c.type;
    for (const std::string& operation : c.operations)
      EXPECT_NE(info->findOperation(operation), nullptr) << c.type << "." << operation;
  }
  // The copy of the camera inherits the synchroniser's switches.
  EXPECT_NE(engine::TypeRegistry::instance().find("SyncTransformWithCamera")->findField("position"), nullptr);
}

}  // namespace
}  // namespace vandoly
