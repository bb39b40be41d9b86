#pragma once
// A joint set axis by axis. Its frame: x along `axis`, y along
// `secondaryAxis` (made square to x), z their cross product, all in this
// object's space at `anchor`.
//
// Fields (content), read at every fixed step:
//   secondaryAxis                       (0, 1, 0)
//   xMotion, yMotion, zMotion           Free: movement along x, y, z
//   angularXMotion, angularYMotion,
//   angularZMotion                      Free: turning about x, y, z
//   linearLimit                         0 m: how far a Limited axis may move
//                                       each way from where it connected
//   lowAngularXLimit, highAngularXLimit 0 deg: the range about x when Limited
//   angularYLimit, angularZLimit        0 deg: ± range about y, z when Limited
//                                       (y stays within ±90)
//   xDrive, yDrive, zDrive              springs pulling along x, y, z to targetPosition
//   angularXDrive, angularYZDrive       springs turning about x, and y and z, to targetRotation
//   targetPosition                      (0, 0, 0): this anchor's wanted offset from
//                                       the connected anchor, in the joint frame
//   targetRotation                      identity: this body's wanted turn relative
//                                       to the connected body, in the joint frame,
//                                       from the pose at connection
// A kinematic body with a joint whose linear axes are Locked drags the
// connected body along wherever it is moved.
#include "engine/physics/Joint.h"
#include "engine/physics/JointSettings.h"

namespace engine {

class ConfigurableJoint final : public Joint {
 public:
  Vec3 secondaryAxis{0.0f, 1.0f, 0.0f};
  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  float linearLimit = 0.0f;
  float lowAngularXLimit = 0.0f;
  float highAngularXLimit = 0.0f;
  float angularYLimit = 0.0f;
  float angularZLimit = 0.0f;
  JointDrive xDrive;
  JointDrive yDrive;
  JointDrive zDrive;
  JointDrive angularXDrive;
  JointDrive angularYZDrive;
  Vec3 targetPosition{0.0f};
  Quat targetRotation = identityRotation();

  Vec3 secondaryAxisLocal() const override { return secondaryAxis; }
  void describe(detail::JointDesc& desc) const override;
};

}  // namespace engine
