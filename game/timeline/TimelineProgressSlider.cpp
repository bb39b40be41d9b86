/*
 * Rewinds the level's timelines after a failure. On start it snapshots their global times,
 * switches off autoplay on the updaters that depend on the player and works out where enemies must
 * go. resume() then tweens a shared progress from 0 to 1, and setProgressSeconds turns it into a
 * time for each snapshot. Deactivation removes the hint and returns the saved flags, so the
 * snapshots must live until then.
 */
#include "game/timeline/TimelineProgressSlider.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/flow/TemplateReferences.h"
#include "game/timeline/BreakpointStepPoint.h"
#include "game/timeline/CharacterTemplates.h"
#include "game/timeline/EnemyTimelineUpdater.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"
#include "game/ui/BlendShapeGameplayUI.h"

namespace vandoly {

void TimelineProgressSlider::onStart() {
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  // Started before the level check, so the hint is scheduled even without a level.
  startRoutine(showUi(kHintDelay));
  if (!level) return;
  for (const auto& t : level->timelines)
    if (t) timelineSnapshots.push_back({t, t->time * t->sequenceDuration()});
  // The snapshots must exist first, because freezing removes some and gives others a forced
  // target. The player's time is still that of the hit here, and a rewind target found now is kept
  // for resume().
  freezeUpdaters(std::max(0.0f, playerGlobalTime() - getRewindDuration()));
}

void TimelineProgressSlider::freezeUpdaters(float playerTarget) {
  for (const auto& ref : level->updaters) {
    StepTimelineUpdater* u = ref.get();
    if (!u) continue;
    Timeline* own = u->timeline();
    if (!u->dependsOnPlayer) {
      // This timeline keeps running, so the rewind must not set its time as well.
      std::erase_if(timelineSnapshots, [own](const TimelineSnapshot& s) { return s.timeline.get() == own; });
      continue;
    }
    timelineUpdaterSnapshots.push_back({u, u->autoplay, u->autoplayWhenTouchDown});
    u->autoplay = false;
    u->autoplayWhenTouchDown = false;
    auto* enemy = dynamic_cast<EnemyTimelineUpdater*>(u);
    auto snapshot = std::find_if(timelineSnapshots.begin(), timelineSnapshots.end(),
                                 [own](const TimelineSnapshot& s) { return s.timeline.get() == own; });
    if (!enemy || snapshot == timelineSnapshots.end()) continue;
    // An enemy that is not yet enabled at the player's target time goes back to its own start.
    if (playerTarget < enemy->globalTimeToEnable) {
      snapshot->forceRewindTo = 0.0f;
    } else if (const float t = enemy->calculateEnemyTimeForPlayerTime(playerTarget); t >= 0.0f) {
      // A negative answer leaves the target at -1, so this enemy moves by the player's offset
      // instead.
      snapshot->forceRewindTo = t;
    }
  }
}

float TimelineProgressSlider::playerGlobalTime() const {
  Timeline* t = character ? character->timeline() : nullptr;
  return t ? t->getGlobalTime() : 0.0f;
}

float TimelineProgressSlider::getRewindDuration() {
  StepTimelineUpdater* u = character ? character->updater.get() : nullptr;
  // A target that is already set wins over the breakpoints.
  if (forceRewindToGlobalTimeWhenHit < 0.0f && u) {
    BreakpointStepPoint* held = u->getBreakpoint();
    BreakpointStepPoint* previous = held ? nullptr : u->getPreviousBreakpoint();
    // A previous breakpoint counts if it was active one second earlier: with the player at 10 s,
    // it is asked about 9 s.
    if (previous && previous->isActive(std::max(0.0f, playerGlobalTime() - kRecentStepWindow))) held = previous;
    if (held) forceRewindToGlobalTimeWhenHit = held->getStepGlobalTimeStart() - kTargetLead;
  }
  if (forceRewindToGlobalTimeWhenHit < 0.0f) return kMinimumRewind;
  // With the hit at 10 s and a step starting at 8 s, the target is 7.25 s and the rewind 2.75 s. A
  // step starting at 9.5 s would give 1.25 s, and one at 9.9 s is raised to the 1 s minimum.
  return std::max(kMinimumRewind, timeRange.maxValue - forceRewindToGlobalTimeWhenHit);
}

void TimelineProgressSlider::resume() {
  if (resumed) return;
  // Set before anything else so that a second call cannot start another tween and the pending hint
  // is dropped.
  resumed = true;
  TemplateReferences* templates = CharacterTemplates::references();
  if (SoundModel* sound = templates ? templates->rewind.get() : nullptr)
    if (engine::AudioSource* source = sound->lazyInitializeSource(object())) source->play();
  // Fixed before the tween starts, since the player's global time changes while it runs.
  const float duration = getRewindDuration();
  engine::Tweens::value(0.0f, 1.0f, kRunBackSeconds,
                        [this, duration](float v) {
                          resumeProgress = v;
                          setProgressSeconds(-duration * v, v);
                        })
      .setTarget(this)
      .setEase(engine::Ease::InOutSine)
      .onComplete([this] {
        // The player resumes before the destruction that gives the updaters their flags back.
        if (character) character->resume();
        engine::destroy(this);
      });
  if (character) character->rewindTimeListeners.invoke();
}

void TimelineProgressSlider::setProgressSeconds(float value, float progress) {
  for (const TimelineSnapshot& s : timelineSnapshots) {
    if (!s.timeline) continue;
    const float g = s.globalTimeSnapshot;
    // A forced target is approached linearly: from 6 s to 4 s, progress 0.5 gives 5 s. Other
    // timelines shift by the common offset. Both are seconds measured from the snapshot, so
    // repeated calls do not accumulate.
    s.timeline->setTime(s.forceRewindTo >= 0.0f ? g + (s.forceRewindTo - g) * progress : g + value, false, false);
  }
}

void TimelineProgressSlider::setProgressRatio(float value) {
  setProgressSeconds(timeRange.getValue(-(1.0f - value)), value);
}

engine::Routine TimelineProgressSlider::showUi(float delay) {
  co_await engine::waitSeconds(delay);
  // Resumed another way meanwhile: the hint would only offer what already runs.
  if (resumed) co_return;
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene()) hud->createTimelineProgressSliderSprite(*this);
}

void TimelineProgressSlider::onDeactivate() {
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene()) hud->destroyTimelineProgressSliderSprite(*this);
  restoreUpdaters();
}

void TimelineProgressSlider::restoreUpdaters() {
  for (const TimelineUpdaterSnapshot& s : timelineUpdaterSnapshots) {
    StepTimelineUpdater* u = s.updater.get();
    if (!u) continue;
    // The flag goes back before the touch is replayed below, because the base handler changes
    // autoplay only while it is set.
    u->autoplayWhenTouchDown = s.autoplayWhenTouchDown;
    if (s.autoplayWhenTouchDown) {
      // From a standstill, then whatever the finger does now.
      u->timeScale = 0.0f;
      // Uses the current finger state rather than the saved autoplay, as the finger may have
      // lifted or landed during the rewind.
      u->handleTouchToggled(u->touchDown);
      u->refreshTimeScale(true);
    } else {
      u->autoplay = s.autoplay;
    }
  }
  // With the lists empty, a repeated restore has nothing to write over.
  timelineSnapshots.clear();
  timelineUpdaterSnapshots.clear();
}

namespace {
using R = TimelineProgressSlider;
// Registered during static initialisation; the strings are separate from the member names, so
// renaming a member does not change them.
const engine::TypeRegistration<R, engine::Behaviour> registration("TimelineProgressSlider", [](auto& t) {
  t.field("timeRange", &R::timeRange)
      .field("character", &R::character)
      .field("forceRewindToGlobalTimeWhenHit", &R::forceRewindToGlobalTimeWhenHit)
      .operation("resume", &R::resume)
      .operation("setProgressRatio", &R::setProgressRatio);
});
}  // namespace

}  // namespace vandoly
