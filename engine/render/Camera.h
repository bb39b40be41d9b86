#pragma once
// A camera: a perspective view from its object's position along its +z
// (left-handed, y up), with a vertical field of view. It draws into the
// screen (Screen.h) or into a render texture. What draws is the installed
// RenderBackend; headless (none installed) only clearing a target happens.
//
// Spaces:
//   viewport  x, y in 0..1 across the view, (0, 0) bottom-left; z is the
//             distance in world units in front of the camera
//   screen    x, y in pixels (pixelWidth x pixelHeight), (0, 0) bottom-left;
//             z as for the viewport
//
// `Camera::main()` is the first live, enabled camera tagged "MainCamera", in
// the order cameras became live.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Types.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags {
  Skybox = 1,      // the skybox (headless: the background colour)
  SolidColor = 2,  // the background colour
  Depth = 3,       // depth only: colour stays
  Nothing = 4,
};

template <>
struct EnumNames<CameraClearFlags> {
  static constexpr std::array<std::pair<const char*, CameraClearFlags>, 4> names{
      {{"Skybox", CameraClearFlags::Skybox},
       {"SolidColor", CameraClearFlags::SolidColor},
       {"Depth", CameraClearFlags::Depth},
       {"Nothing", CameraClearFlags::Nothing}}};
};

class Camera : public Component {
 public:
  // ---- editor-set fields ----
  bool enabled = true;
  float fieldOfView = 60.0f;  // vertical, degrees; used clamped to 1e-5..179
  float nearClipPlane = 0.3f;  // world units, > 0
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  LayerMask cullingMask = LayerMask::everything();
  // Cameras draw in rising depth: a higher one draws over a lower one.
  float depth = 0.0f;
  // Draws into this texture instead of the screen; its size gives the
  // aspect and the pixel size.
  Ref<RenderTexture> targetTexture;

  // The main camera, or null.
  static Camera* main();
  // Every live, enabled camera, in the order they became live.
  static std::vector<Camera*> allCameras();

  // Width / height of the target (or the screen), unless set.
  float aspect() const;
  void setAspect(float aspect);  // a value <= 0 goes back to the automatic aspect
  void resetAspect() { aspectOverride_ = 0.0f; }
  int pixelWidth() const;
  int pixelHeight() const;

  Mat4 worldToCameraMatrix() const;
  // View z in near..far maps to clip depth -1..1.
  Mat4 projectionMatrix() const;

  Vec3 worldToViewportPoint(const Vec3& world) const;
  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 viewportToWorldPoint(const Vec3& viewport) const;
  Vec3 screenToWorldPoint(const Vec3& screen) const;
  Vec3 viewportToScreenPoint(const Vec3& viewport) const;
  Vec3 screenToViewportPoint(const Vec3& screen) const;
  // From the near plane through the point, away from the camera.
  Ray viewportPointToRay(const Vec3& viewport) const;
  Ray screenPointToRay(const Vec3& screen) const;

  // Left, right, bottom, top, near, far; normals point into the view.
  std::array<Plane, 6> frustumPlanes() const;
  // The box touches the view volume (conservative: a box beside a corner
  // may count as seen).
  bool sees(const Bounds& worldBounds) const;
  static bool intersects(const std::array<Plane, 6>& planes, const Bounds& worldBounds);

  // Draws the view into the target texture (or the screen) through the
  // installed RenderBackend. Headless: the target is cleared as the clear
  // flags say (skybox and solid colour both give the background colour);
  // without a target nothing happens.
  void render();

  void onActivate() override;
  void onDeactivate() override;

 private:
  float safeFieldOfView() const;
  float safeNear() const;
  // tan(fieldOfView / 2).
  float tanHalfFieldOfView() const;

  float aspectOverride_ = 0.0f;
};

}  // namespace engine
