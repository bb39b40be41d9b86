#pragma once
// The iris transition: a circular hole (`sight`, a mask that lets the scene
// show through) closes onto the object the in-provider names while its cover
// (`maskBg`, a child of the hole) fades in, the action runs at full cover,
// and the hole reopens around the object the out-provider names while the
// cover fades out. Every frame the hole stays on the followed object and the
// cover is shifted back so it stays put on screen.
//
// Without an in-provider the hole shuts at once (a plain colour fade);
// without an out-provider the view uncovers with the hole shut. Callers set
// the providers on a fresh instance before handing it to
// GameManager::transitionToNextLevel. A template without its two images runs
// as the colour transition (logged).
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/TransformProvider.h"
#include "game/ui/UITransition.h"

namespace vandoly {

class UICircleTransition : public UITransition {
 public:
  // ---- editor-set fields ----
  engine::Ref<engine::Image> maskBg;  // the cover
  engine::Ref<engine::Image> sight;   // the hole
  engine::Ref<TransformProvider> transitionInFollowedTransformProvider;
  engine::Ref<TransformProvider> transitionOutFollowedTransformProvider;

  // ---- run-time state, looked up by transition ----
  engine::Ref<engine::Transform> followedTransform;
  engine::Vec3 lastPosition{0.0f};
  engine::Ref<engine::RectTransform> canvasRectTransform;
  engine::Ref<engine::RectTransform> rectTransform;    // the hole's
  engine::Ref<engine::RectTransform> bgRectTransform;  // the cover's
  engine::Vec2 canvasSize{0.0f};
  engine::Ref<engine::Camera> camera;

  void onUpdate() override;
  void transition(Action action) override;
  engine::Routine doAction(Action action) override;
};

}  // namespace vandoly
