/*
 * Gives a slider that follows a path its guide point and its HUD sprites. Starting creates the
 * guide point if none was assigned, moves it to the path's first point, then asks the HUD for the
 * sprites; deactivating removes the slider's sprite. When the path changes, reinitializePath
 * replaces the guide point and its circle but leaves the slider's own sprite alone. Without a HUD
 * the guide point is still made.
 */
#include "game/timeline/StepSlider.h"

#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/common/TransformUtils.h"
#include "game/path/Bendwire.h"
#include "game/path/VertexPath.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/GuidePointSprite.h"
#include "game/posing/TouchPlane.h"
#include "game/ui/BlendShapeGameplayUI.h"

namespace vandoly {
namespace {

constexpr int kHudSearchDepth = 2;
constexpr float kGuidePointTurnDegrees = -90.0f;

}  // namespace

const VertexPath* StepSlider::path() const { return bendwire ? &bendwire->path() : nullptr; }

void StepSlider::onStart() {
  if (!guidePoint) createGuidePoint();
  updateGuidePointPosition();
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene(kHudSearchDepth)) {
    hud->createStepSliderSprite(*this);
    createGuidePointSprite();
  }
}

void StepSlider::onDeactivate() {
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene(kHudSearchDepth)) hud->destroyStepSliderSprite(*this);
}

void StepSlider::createGuidePoint() {
  const VertexPath* along = path();
  if (!along || along->NumPoints() == 0) return;
  const engine::Vec3 start = along->GetPointAtTime(0.0f, EndOfPathInstruction::Loop);
  // Time 1 under the looping rule is the start again, which gives no direction.
  const engine::Vec3 end = along->GetPointAtTime(1.0f, EndOfPathInstruction::Stop);

  engine::SceneObject* holder = engine::SceneObject::create("GuidePoint", &transform());
  // The holder stays inactive while it is put together, so that when it activates its control
  // point and touch plane are already in place.
  holder->setActive(false);
  engine::SceneObject* control = engine::SceneObject::create("ControlPoint", &holder->transform());
  auto* point = holder->addComponent<GuidePoint>();
  point->controlPoint = &control->transform();
  holder->addComponent<TouchPlane>();
  const engine::Vec3 direction = engine::math::normalized(end - start);
  // A path that ends where it starts gives no direction, so the holder keeps the rotation it was
  // created with.
  if (engine::math::sqrMagnitude(direction) > 0.0f)
    holder->transform().setRotation(engine::math::lookRotation(direction) *
                                    engine::math::angleAxis(kGuidePointTurnDegrees, engine::kUp));
  holder->setActive(true);
  guidePoint = point;
}

void StepSlider::updateGuidePointPosition() {
  if (guidePoint) guidePoint->transform().setPosition(getWorldPosition());
}

engine::Vec3 StepSlider::getWorldPosition() const {
  const VertexPath* along = path();
  // With no path, or one without points, the slider's own position stands in.
  return along && along->NumPoints() > 0 ? along->GetPoint(0) : transform().position();
}

void StepSlider::reinitializePath() {
  if (guidePoint) engine::destroy(&guidePoint->object());
  // Cleared by hand because createGuidePoint returns early on an empty path; the two calls after
  // it then find no guide point and do nothing.
  guidePoint = nullptr;
  createGuidePoint();
  updateGuidePointPosition();
  createGuidePointSprite();
}

// A guide point asks for its own circle when it activates under a live HUD;
// a second one would be drawn over it.
void StepSlider::createGuidePointSprite() {
  BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene(kHudSearchDepth);
  if (!hud || !guidePoint) return;
  std::vector<GuidePointSprite*> circles;
  TransformUtils::findAll<GuidePointSprite>(hud->transform(), circles, BlendShapeGameplayUI::kOwnSearchDepth);
  for (const GuidePointSprite* circle : circles)
    if (circle->guidePoint.get() == guidePoint.get() && circle->object().activeInHierarchy()) return;
  hud->createGuidePointSprite(*guidePoint);
}

namespace {

// Being a namespace-scope constant, it registers the type during static initialisation, with no
// call needed from elsewhere.
const engine::TypeRegistration<StepSlider, engine::Behaviour> registration("StepSlider", [](auto& t) {
  t.field("bendwire", &StepSlider::bendwire).field("guidePoint", &StepSlider::guidePoint).field("value", &StepSlider::value);
});

}  // namespace
}  // namespace vandoly
