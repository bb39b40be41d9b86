/*
 * Plays one clip at a time by moving its state's time and posing the bones through a skeleton
 * binding. The entry points that need current clips first call ensureBound, which rebuilds the
 * states and the binding when the clip fields have changed. One index, `playing_`, selects both
 * the state and the bound clip, with -1 meaning that nothing plays. Each advance moves the time,
 * collects events, poses, and then dispatches the events.
 */
#include "engine/animation/LegacyClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const TypeRegistration<LegacyClipPlayer, Component> registration("LegacyClipPlayer", [](auto& t) {
  t.field("clip", &LegacyClipPlayer::clip)
      .field("clips", &LegacyClipPlayer::clips)
      .field("playAutomatically", &LegacyClipPlayer::playAutomatically);
});

// Lets name() return a reference even when the state has no clip.
const std::string kNoName;

}  // namespace

const std::string& LegacyClipState::name() const { return clip ? clip->name : kNoName; }
float LegacyClipState::length() const { return clip ? clip->length : 0.0f; }
float LegacyClipState::normalizedTime() const {
  const AnimationClip* c = clip.get();
  return c ? time / c->timingLength() : 0.0f;
}
void LegacyClipState::setNormalizedTime(float t) {
  if (const AnimationClip* c = clip.get()) time = t * c->timingLength();
}

void LegacyClipPlayer::ensureBound() {
  std::vector<AnimationClip*>& wanted = wantedClips_;
  wanted.clear();
  auto addClip = [&](AnimationClip* c) {
    // Nulls and repeats are dropped, so a clip listed both as the default and in `clips` gets one
    // state.
    if (c && std::find(wanted.begin(), wanted.end(), c) == wanted.end()) wanted.push_back(c);
  };
  addClip(clip.get());
  for (const Ref<AnimationClip>& c : clips) addClip(c.get());
  if (wanted == boundClips_) return;
  boundClips_ = wanted;
  // A rebuild discards every state, including speeds and times set by callers, and ends playback.
  // States are made in the order handed to bind, which keeps their indices equal to the binding's.
  states_.clear();
  for (AnimationClip* c : wanted) states_.push_back(LegacyClipState{c});
  skeleton_.bind(transform(), wanted, object().name());
  playing_ = -1;
}

int LegacyClipPlayer::indexOf(std::string_view name) {
  ensureBound();
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name() == name) return static_cast<int>(i);
  return -1;
}

bool LegacyClipPlayer::play() {
  ensureBound();
  AnimationClip* c = clip.get();
  if (!c) return false;
  return play(c->name);
}

bool LegacyClipPlayer::play(std::string_view name) {
  const int index = indexOf(name);
  if (index < 0) {
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
      reported_.emplace_back(name);
      Log::warning("Clip player on \"" + object().name() + "\": no clip \"" + std::string(name) + "\"; ignored");
    }
    return false;
  }
  playing_ = index;
  // Backward playback has to begin at the end: a 2 s clip at speed -1 starts at 2, not 0.
  states_[index].time = states_[index].speed < 0.0f ? states_[index].length() : 0.0f;
  return true;
}

void LegacyClipPlayer::stop() {
  // Rewinds the state but leaves the bones as last posed.
  if (playing_ >= 0) states_[playing_].time = 0.0f;
  playing_ = -1;
}

bool LegacyClipPlayer::isPlaying(std::string_view name) const {
  return playing_ >= 0 && playing_ < static_cast<int>(states_.size()) && states_[playing_].name() == name;
}

LegacyClipState* LegacyClipPlayer::state(std::string_view name) {
  const int index = indexOf(name);
  return index >= 0 ? &states_[index] : nullptr;
}

void LegacyClipPlayer::sample() {
  ensureBound();
  if (playing_ < 0) return;
  const LegacyClipState& s = states_[playing_];
  const AnimationClip* c = s.clip.get();
  if (!c) return;
  const SkeletonBinding::Sample one{playing_, c->clipTime(s.time / c->timingLength(), c->loop), 1.0f};
  skeleton_.apply(&one, 1);
}

void LegacyClipPlayer::advance(float deltaTime) {
  ensureBound();
  if (playing_ < 0) return;
  LegacyClipState& s = states_[playing_];
  const AnimationClip* c = s.clip.get();
  if (!c) {
    playing_ = -1;
    return;
  }
  const float length = c->timingLength();
  const float before = s.time / length;
  const float seconds = deltaTime * s.speed;
  // An infinite or NaN step is dropped, as it would otherwise stay in the time for good.
  if (std::isfinite(seconds)) s.time += seconds;
  bool finished = false;
  // With a 2 s clip that does not loop, 1.9 plus a step of 0.2 gives 2.1, which is clamped to 2
  // and ends playback.
  if (!c->loop && (s.time >= c->length || s.time < 0.0f)) {
    s.time = std::clamp(s.time, 0.0f, c->length);
    finished = true;
  }
  // Events are collected only when time moved forward, so backward playback raises none.
  if (s.time / length > before) events_.collect(*c, before, s.time / length, before == 0.0f, c->loop);
  sample();
  // Cleared after sample(), which does nothing at -1 and would miss the last pose. Dispatch comes
  // later still, so a play() made by an event handler is not undone here.
  if (finished) playing_ = -1;
  if (!events_.empty()) events_.dispatch(object(), *this);
}

void LegacyClipPlayer::onActivate() {
  if (AnimationSystem* system = World::currentSystem<AnimationSystem>()) system->add(*this);
  // Deactivation leaves `playing_` set, so a clip that was under way resumes where it was instead
  // of restarting.
  if (playAutomatically && !isPlaying()) play();
}

void LegacyClipPlayer::onDeactivate() {
  if (AnimationSystem* system = World::existingSystem<AnimationSystem>()) system->remove(*this);
}

void LegacyClipPlayer::onDestroy() {
  if (AnimationSystem* system = World::existingSystem<AnimationSystem>()) system->remove(*this);
}

}  // namespace engine
