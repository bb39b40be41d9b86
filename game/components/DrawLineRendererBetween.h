#pragma once
// A two-point line from `from` toward `to` that a physics ray tests every
// fixed step: the line stops at the first hit (with stopOnRaycastCollision)
// and, with colorOnCollision, takes one colour while the ray hits and another
// while it does not. `colliding` is the hit state of the last test.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"

namespace vandoly {

class DrawLineRendererBetween : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;  // the aimed end
  bool clearLineRendererPointsWhenDisabled = true;
  bool colorOnCollision = true;
  bool stopOnRaycastCollision = true;
  float extendedLength = 0.0f;  // world units beyond `to`
  engine::Color colorWhenColliding = engine::Color::red;
  engine::Color colorWhenNotColliding = engine::Color::white;
  bool colliding = false;
  engine::LayerMask layerMask = engine::Physics::kDefaultRaycastLayers;  // content names it "łayerMask"

  void onStart() override;
  void onFixedUpdate() override;
  void onDeactivate() override;

  void evaluate();
  void refreshCollisionState();
  void setColliding(bool b);
};

}  // namespace vandoly
