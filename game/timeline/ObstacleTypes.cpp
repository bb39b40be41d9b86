// Registration of the obstacles, their rewind and the bullet emitter base.
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "game/components/DrawLineRendererBetween.h"
#include "game/timeline/AttackingAnimal.h"
#include "game/timeline/BouncyObstacle.h"
#include "game/timeline/BulletEmitter.h"
#include "game/timeline/BulletObstacle.h"
#include "game/timeline/DancingObstacleLine.h"
#include "game/timeline/DancingObstacleStream.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/ProjectileShot.h"
#include "game/timeline/SoccerBallObstacle.h"
#include "game/timeline/StepObstacle.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/StopObstacleWhenHarmless.h"
#include "game/timeline/TimelineProgressSlider.h"
#include "game/timeline/TimelineProgressSliderUI.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// Nothing uses these constants by name; their constructors do the work during static
// initialisation. Within one source file that runs from top to bottom, so StepObstacle is
// registered before SoccerBallObstacle and BulletObstacle, which name it as their base. Keep a
// base above its derived types when adding entries.
const TypeRegistration<StepObstacle, Behaviour> stepObstacleType("StepObstacle", [](auto& t) {
  // The compiler checks the member pointers but not the strings. Renaming a member without
  // touching its entry fails to build, while a changed or misspelt string builds and leaves
  // whoever looks up the old name without a match.
  t.field("active", &StepObstacle::active)
      .field("forceRewindToGlobalTimeWhenHit", &StepObstacle::forceRewindToGlobalTimeWhenHit)
      .field("forceRewindBySeconds", &StepObstacle::forceRewindBySeconds)
      .field("updater", &StepObstacle::updater)
      .field("multiplyTimeScaleByOnHit", &StepObstacle::multiplyTimeScaleByOnHit)
      .field("minTimeScale", &StepObstacle::minTimeScale)
      .field("enemyCharacter", &StepObstacle::enemyCharacter)
      .field("doNotKillExcessively", &StepObstacle::doNotKillExcessively)
      .field("excessiveKillsThreshold", &StepObstacle::excessiveKillsThreshold)
      .field("harmlessTime", &StepObstacle::harmlessTime)
      .field("allowKilling", &StepObstacle::allowKilling)
      .field("slowMoTimeScale", &StepObstacle::slowMoTimeScale)
      .operation("stopAnimating", &StepObstacle::stopAnimating)
      .operation("clearStepPoint", &StepObstacle::clearStepPoint);
});
// Without a callback the entry gives just the name and the base; a field added to the class stays
// unknown to the registry until a callback lists it.
const TypeRegistration<StopObstacleWhenHarmless, Behaviour> stopWhenHarmlessType("StopObstacleWhenHarmless");
// The second template argument has to follow the class's real base. Only what SoccerBallObstacle
// adds is listed, and the StepObstacle fields stay in that type's own entry.
const TypeRegistration<SoccerBallObstacle, StepObstacle> soccerBallType("SoccerBallObstacle", [](auto& t) {
  t.field("perfectTime", &SoccerBallObstacle::perfectTime)
      .field("toleranceTime", &SoccerBallObstacle::toleranceTime)
      .field("perfectForce", &SoccerBallObstacle::perfectForce)
      .field("forceVariation", &SoccerBallObstacle::forceVariation)
      .operation("unkick", &SoccerBallObstacle::unkick);
});
// The emitter base has no fields or operations in its entry, so a concrete emitter needs its own
// registration for what it adds.
const TypeRegistration<BulletEmitter, Behaviour> bulletEmitterType("BulletEmitter");
// `emitter` and `limb` belong to the bullet alone; settings such as harmlessTime and allowKilling
// are listed once, under StepObstacle.
const TypeRegistration<BulletObstacle, StepObstacle> bulletType("BulletObstacle", [](auto& t) {
  t.field("limb", &BulletObstacle::limb)
      .field("emitter", &BulletObstacle::emitter)
      .field("lineRenderer", &BulletObstacle::lineRenderer)
      .field("bulletModel", &BulletObstacle::bulletModel)
      .field("positionOffset", &BulletObstacle::positionOffset);
});
const TypeRegistration<DancingObstacleLine, Behaviour> dancingLineType("DancingObstacleLine");
// The operations take the address of a method. Where that parameter's type is deduced, adding an
// overload of advanceLine or of a collision handler makes the address ambiguous, and the entry
// then needs a cast to pick one.
const TypeRegistration<DancingObstacleStream, Behaviour> dancingStreamType("DancingObstacleStream", [](auto& t) {
  t.field("speed", &DancingObstacleStream::speed)
      .field("moving", &DancingObstacleStream::moving)
      .field("playerShadow", &DancingObstacleStream::playerShadow)
      .field("redColor", &DancingObstacleStream::redColor)
      .field("greenColor", &DancingObstacleStream::greenColor)
      .operation("advanceLine", &DancingObstacleStream::advanceLine)
      .operation("handleCollisionEnter", &DancingObstacleStream::handleCollisionEnter)
      .operation("handleCollisionExit", &DancingObstacleStream::handleCollisionExit);
});
// The strings `stop` and `bounceBack` are common words, but they are given within this type's
// callback, so another type can use the same ones.
const TypeRegistration<BouncyObstacle, Behaviour> bouncyType("BouncyObstacle", [](auto& t) {
  t.field("bounceBack", &BouncyObstacle::bounceBack)
      .field("stop", &BouncyObstacle::stop)
      .field("bounceBackOnlyOnce", &BouncyObstacle::bounceBackOnlyOnce);
});
// The base here is Generator, which no entry above registers. The language does not fix the order
// of initialisation between source files, so this entry must not count on Generator being
// registered first.
const TypeRegistration<ProjectileShot, Generator> projectileType("ProjectileShot", [](auto& t) {
  t.field("shotTransform", &ProjectileShot::shotTransform)
      .field("shotOrigin", &ProjectileShot::shotOrigin)
      .field("force", &ProjectileShot::force)
      .field("accuracyScale", &ProjectileShot::accuracyScale)
      .operation("shoot", &ProjectileShot::shoot)
      .operation("reset", &ProjectileShot::reset)
      .operation("setAccuraceScale", &ProjectileShot::setAccuraceScale);
});
// The lambda takes `auto&`, so its body is compiled for the builder type that the registration
// passes in, and a wrong member name shows up as an error inside the lambda.
const TypeRegistration<AttackingAnimal, Behaviour> attackingAnimalType("AttackingAnimal", [](auto& t) {
  t.field("animal", &AttackingAnimal::animal)
      .field("pull", &AttackingAnimal::pull)
      .field("shownWhenPulled", &AttackingAnimal::shownWhenPulled);
});
// The UI type reaches the slider logic through its timelineProgressSlider field, and
// handleResumeClicked is the one method it exposes by name.
const TypeRegistration<TimelineProgressSliderUI, Behaviour> sliderUiType("TimelineProgressSliderUI", [](auto& t) {
  t.field("slider", &TimelineProgressSliderUI::slider)
      .field("timelineProgressSlider", &TimelineProgressSliderUI::timelineProgressSlider)
      .operation("handleResumeClicked", &TimelineProgressSliderUI::handleResumeClicked);
});

}  // namespace
}  // namespace vandoly
