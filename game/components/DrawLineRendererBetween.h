#pragma once
// A two-point line from `from` towards `to` (pushed extendedLength further
// along the way), tested by a physics ray every fixed step: it ends at the
// first hit when stopOnRaycastCollision, and `colliding` tells whether the ray
// hit at the last test. With colorOnCollision the line wears
// colorWhenColliding or colorWhenNotColliding by that state, recoloured once
// per change. Aim lines, shot lines and the lines of flying bullets.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/render/LineRenderer.h"

namespace vandoly {

class DrawLineRendererBetween : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  bool clearLineRendererPointsWhenDisabled = true;  // collapse onto `from` on deactivation
  bool colorOnCollision = true;
  bool stopOnRaycastCollision = true;
  float extendedLength = 0.0f;  // world units beyond `to`
  engine::Color colorWhenColliding = engine::Color::red;
  engine::Color colorWhenNotColliding = engine::Color::white;
  bool colliding = false;
  engine::LayerMask layerMask = engine::LayerMask::everything();

  void onStart() override;
  void onFixedUpdate() override { evaluate(); }
  void onDeactivate() override;

  void evaluate();
  void refreshCollisionState();
  void setColliding(bool b);
};

}  // namespace vandoly
