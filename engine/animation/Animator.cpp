/*
 * Plays a controller's states on the bones below the object and hands the resulting root motion to
 * scripts or to the object's own transform. Calls from outside go through ensureBound(), then
 * through stateFor() or parameterFor(), which turn a hash into an index or log the miss and return
 * -1. advance() moves the state machine, and the pose, the root motion and the events are all read
 * from its result. handOverRootMotion() works on the motion that advance() left in motion_, so it
 * has to come second. Clip events and root motion handlers may destroy the animator, so both paths
 * check its lifetime before going on.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/CallGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"

namespace engine {
namespace {

// enabled is registered through its getter and setter because the value behind it is private.
const TypeRegistration<Animator, Component> registration("Animator", [](auto& t) {
  t.field("controller", &Animator::controller)
      .field("avatar", &Animator::avatar)
      .field("applyRootMotion", &Animator::applyRootMotion)
      .property("enabled", &Animator::enabled, &Animator::setEnabled);
});

std::string inQuotes(std::string_view name) { return "\"" + std::string(name) + "\""; }

// How a report names a state or parameter: by the name given, else by hash.
std::string nameForReport(int hash, std::string_view name) {
  return name.empty() ? "with hash " + std::to_string(hash) : inQuotes(name);
}

// Where a missing state or parameter was looked for.
std::string whereToLook(const AnimatorController* controller) {
  // Each text starts with its own space, so callers append it directly.
  return controller ? " in controller " + inQuotes(controller->name) : " (it has no controller)";
}

}  // namespace

// ---- binding ----

void Animator::ensureBound() const {
  // bindDone_ is needed besides the comparison: without a controller both references are null and
  // look equal although nothing has been bound yet. The cast lets const queries bind on first use.
  if (!bindDone_ || controller.get() != boundController_.get()) const_cast<Animator*>(this)->bind();
}

void Animator::bind() {
  AnimatorController* c = controller.get();
  const std::vector<AnimationClip*> clips = c ? c->animationClips() : std::vector<AnimationClip*>{};
  // The machine and the skeleton get the same clip list, because pose() passes the clipSlot of a
  // machine state on to the skeleton.
  machine_.bind(c, clips, object().name());
  skeleton_.bind(transform(), clips, object().name());
  boundController_ = c;
  bindDone_ = true;
  // Motion measured under the previous controller must not be handed over under the new one.
  motion_ = {};
}

void Animator::rebind() {
  bind();
  // Only marks the bone map as stale; the next humanoid query resolves the paths again, even for
  // the same avatar.
  avatarBound_ = false;
}

void Animator::setController(AnimatorController* replacement) {
  controller = replacement;
  // Binds even when the controller is unchanged, which ensureBound() would skip.
  bind();
}

// Resolves the avatar's bone paths into humanBones_, one slot per human bone, and keeps the result
// until the avatar changes or rebind() is called. Slots that are not mapped or not found stay
// null.
void Animator::bindAvatar() const {
  if (avatarBound_ && avatar.get() == boundAvatar_.get()) return;
  // Set before the lookup, so a missing bone is warned about once per binding and not at each
  // query.
  avatarBound_ = true;
  boundAvatar_ = avatar;
  humanBones_.assign(kHumanBoneCount, Ref<Transform>());
  const HumanoidAvatar* map = avatar.get();
  if (!map) return;
  for (const HumanBoneMapping& m : map->bones) {
    const int index = static_cast<int>(m.bone);
    if (index < 0 || index >= kHumanBoneCount) continue;
    // An empty path means the animator's own object.
    Transform* bone = m.path.empty() ? &transform() : transform().find(m.path);
    if (!bone) {
      Log::warning("Humanoid bone map \"" + map->name + "\": no bone \"" + m.path + "\" below \"" + object().name() +
                   "\" for " + enumName(m.bone));
      continue;
    }
    // If the map names a bone twice, the last entry that resolves wins.
    humanBones_[index] = bone;
  }
}

bool Animator::isHuman() const {
  bindAvatar();
  // A humanoid avatar is not enough: the hips must also resolve to a transform below this object.
  return avatar && avatar->isHuman() && getBoneTransform(HumanBone::Hips);
}

Transform* Animator::getBoneTransform(HumanBone bone) const {
  bindAvatar();
  const int index = static_cast<int>(bone);
  if (index < 0 || index >= static_cast<int>(humanBones_.size())) return nullptr;
  return humanBones_[index].get();
}

// ---- reporting bad names once ----

void Animator::reportOnce(const std::string& key, const std::string& text) const {
  // The set is not emptied on rebinding, so a name already reported stays quiet under another
  // controller too.
  if (reported_.insert(key).second) Log::warning(text);
}

bool Animator::checkLayer(int layer, const char* call) const {
  if (layer == -1 || layer == 0) return true;
  // The key leaves out the call, so play and then crossFade on layer 2 log one warning, naming
  // play.
  reportOnce("layer " + std::to_string(layer),
             "Animator on " + inQuotes(object().name()) + ": " + call + " on layer " + std::to_string(layer) +
                 ", but only layer 0 exists; ignored");
  return false;
}

int Animator::stateFor(int hash, std::string_view nameForLog) const {
  ensureBound();
  const int state = machine_.findState(hash);
  if (state >= 0) return state;
  // Keyed by hash, so asking by name and by hash for the same state shares one report.
  reportOnce("state " + std::to_string(hash),
             "Animator on " + inQuotes(object().name()) + ": no state " + nameForReport(hash, nameForLog) +
                 whereToLook(controller.get()) + "; ignored");
  return -1;
}

// Returns the index of a parameter that exists and has the wanted type, else -1 after a report.
// The setters then do nothing and the getters return false or 0.
int Animator::parameterFor(int hash, std::string_view nameForLog, AnimatorParameterType wanted) const {
  ensureBound();
  const AnimatorParameters& params = machine_.parameters();
  const int index = params.find(hash);
  if (index < 0) {
    reportOnce("parameter " + std::to_string(hash),
               "Animator on " + inQuotes(object().name()) + ": no parameter " + nameForReport(hash, nameForLog) +
                   whereToLook(controller.get()) + "; ignored");
    return -1;
  }
  const AnimatorParameterType type = params.type(index);
  // The one allowed mismatch is asking for a Bool and finding a Trigger, so setBool and getBool
  // work on triggers. setTrigger on a Bool is refused, and so is setFloat on an Int.
  const bool fits = type == wanted || (wanted == AnimatorParameterType::Bool && type == AnimatorParameterType::Trigger);
  if (!fits) {
    // The wanted type is part of the key: using a Bool as a Float and then as an Int gives two
    // reports.
    reportOnce("type " + std::to_string(hash) + " " + enumName(wanted),
               "Animator on " + inQuotes(object().name()) + ": parameter " + nameForReport(hash, nameForLog) +
                   " is a " + enumName(type) + ", not a " + enumName(wanted) + "; ignored");
    return -1;
  }
  return index;
}

// ---- parameters ----

void Animator::setTrigger(std::string_view name) {
  if (int i = parameterFor(animatorHash(name), name, AnimatorParameterType::Trigger); i >= 0)
    machine_.parameters().setBool(i, true);
}
void Animator::setTrigger(int hash) {
  if (int i = parameterFor(hash, {}, AnimatorParameterType::Trigger); i >= 0) machine_.parameters().setBool(i, true);
}
void Animator::resetTrigger(std::string_view name) {
  if (int i = parameterFor(animatorHash(name), name, AnimatorParameterType::Trigger); i >= 0)
    machine_.parameters().setBool(i, false);
}
void Animator::resetTrigger(int hash) {
  if (int i = parameterFor(hash, {}, AnimatorParameterType::Trigger); i >= 0) machine_.parameters().setBool(i, false);
}

void Animator::setBool(std::string_view name, bool value) {
  if (int i = parameterFor(animatorHash(name), name, AnimatorParameterType::Bool); i >= 0)
    machine_.parameters().setBool(i, value);
}
void Animator::setBool(int hash, bool value) {
  if (int i = parameterFor(hash, {}, AnimatorParameterType::Bool); i >= 0) machine_.parameters().setBool(i, value);
}
bool Animator::getBool(std::string_view name) const {
  const int i = parameterFor(animatorHash(name), name, AnimatorParameterType::Bool);
  return i >= 0 && machine_.parameters().getBool(i);
}
bool Animator::getBool(int hash) const {
  const int i = parameterFor(hash, {}, AnimatorParameterType::Bool);
  return i >= 0 && machine_.parameters().getBool(i);
}

void Animator::setFloat(std::string_view name, float value) {
  if (int i = parameterFor(animatorHash(name), name, AnimatorParameterType::Float); i >= 0)
    machine_.parameters().setFloat(i, value);
}
void Animator::setFloat(int hash, float value) {
  if (int i = parameterFor(hash, {}, AnimatorParameterType::Float); i >= 0) machine_.parameters().setFloat(i, value);
}
float Animator::getFloat(std::string_view name) const {
  const int i = parameterFor(animatorHash(name), name, AnimatorParameterType::Float);
  return i >= 0 ? machine_.parameters().getFloat(i) : 0.0f;
}
float Animator::getFloat(int hash) const {
  const int i = parameterFor(hash, {}, AnimatorParameterType::Float);
  return i >= 0 ? machine_.parameters().getFloat(i) : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
  if (int i = parameterFor(animatorHash(name), name, AnimatorParameterType::Int); i >= 0)
    machine_.parameters().setInt(i, value);
}
void Animator::setInteger(int hash, int value) {
  if (int i = parameterFor(hash, {}, AnimatorParameterType::Int); i >= 0) machine_.parameters().setInt(i, value);
}
int Animator::getInteger(std::string_view name) const {
  const int i = parameterFor(animatorHash(name), name, AnimatorParameterType::Int);
  return i >= 0 ? machine_.parameters().getInt(i) : 0;
}
int Animator::getInteger(int hash) const {
  const int i = parameterFor(hash, {}, AnimatorParameterType::Int);
  return i >= 0 ? machine_.parameters().getInt(i) : 0;
}

bool Animator::hasParameter(std::string_view name) const {
  ensureBound();
  // Asks the machine directly, so a missing name is not logged and the type does not matter.
  return machine_.parameters().find(animatorHash(name)) >= 0;
}

// ---- playback ----

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  playState(animatorHash(state), state, layer, normalizedTime);
}

void Animator::play(int stateHash, int layer, float normalizedTime) { playState(stateHash, {}, layer, normalizedTime); }

void Animator::crossFade(std::string_view state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
  crossFadeState(animatorHash(state), state, normalizedTransitionDuration, layer, normalizedTimeOffset,
                 normalizedTransitionTime);
}

void Animator::crossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset,
                         float normalizedTransitionTime) {
  crossFadeState(stateHash, {}, normalizedTransitionDuration, layer, normalizedTimeOffset, normalizedTransitionTime);
}

void Animator::crossFadeInFixedTime(std::string_view state, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset, float normalizedTransitionTime) {
  crossFadeStateInFixedTime(animatorHash(state), state, fixedTransitionDuration, layer, fixedTimeOffset,
                            normalizedTransitionTime);
}

void Animator::crossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer, float fixedTimeOffset,
                                    float normalizedTransitionTime) {
  crossFadeStateInFixedTime(stateHash, {}, fixedTransitionDuration, layer, fixedTimeOffset, normalizedTransitionTime);
}

void Animator::playState(int stateHash, std::string_view nameForLog, int layer, float normalizedTime) {
  if (!checkLayer(layer, "play")) return;
  if (int s = stateFor(stateHash, nameForLog); s >= 0) machine_.play(s, normalizedTime);
}

void Animator::crossFadeState(int stateHash, std::string_view nameForLog, float normalizedTransitionDuration,
                              int layer, float normalizedTimeOffset, float normalizedTransitionTime) {
  if (!checkLayer(layer, "crossFade")) return;
  const int s = stateFor(stateHash, nameForLog);
  if (s < 0) return;
  // The fraction is of the state playing now, not of the target: 0.25 while a 2 s state plays
  // gives a fade of 0.5 s. stateFor() has to run first, since it may bind a new controller and so
  // change the current state.
  const float seconds = normalizedTransitionDuration * machine_.stateLength(machine_.current().state);
  machine_.crossFade(s, seconds, normalizedTimeOffset, normalizedTransitionTime);
}

void Animator::crossFadeStateInFixedTime(int stateHash, std::string_view nameForLog, float fixedTransitionDuration,
                                         int layer, float fixedTimeOffset, float normalizedTransitionTime) {
  if (!checkLayer(layer, "crossFadeInFixedTime")) return;
  const int s = stateFor(stateHash, nameForLog);
  if (s < 0) return;
  // The offset is divided by the length of the target state: 0.5 s into a 2 s state starts it at
  // 0.25. The duration is already in seconds and passes unchanged.
  machine_.crossFade(s, fixedTransitionDuration, fixedTimeOffset / machine_.stateLength(s), normalizedTransitionTime);
}

void Animator::update(float deltaTime) {
  // A clip event called by advance() may destroy this animator, so the second half runs only if it
  // is still alive. enabled_ is not looked at here.
  const std::weak_ptr<const void> alive = lifetime();
  advance(deltaTime);
  if (!alive.expired()) handOverRootMotion();
}

// ---- one advance ----

void Animator::advance(float deltaTime) {
  ensureBound();
  if (!machine_.bound()) {
    // Without this, the last measured motion would be handed over again on each frame.
    motion_ = {};
    return;
  }
  // A time that is not a number would poison every state time from here on.
  const float seconds = deltaTime * speed_;
  machine_.advance(std::isfinite(seconds) ? seconds : 0.0f);
  pose();
  measureRootMotion();
  collectEvents();
  // Events come last, when the pose and the motion are complete and no member is needed
  // afterwards, since a receiver may destroy this animator.
  if (!events_.empty()) events_.dispatch(object(), *this);
}

// Samples the current state and, during a transition, the next one, so two slots are enough. A
// state without a clip is still passed on, at time 0.
void Animator::pose() {
  SkeletonBinding::Sample samples[2];
  int count = 0;
  auto sampleOf = [&](const StatePlayback& p, float weight) {
    const AnimatorStateMachine::State& s = machine_.state(p.state);
    const AnimationClip* clip = s.clip.get();
    samples[count++] = SkeletonBinding::Sample{s.clipSlot, clip ? clip->clipTime(p.normalizedTime, s.loop) : 0.0f,
                                               weight};
  };
  sampleOf(machine_.current(), 1.0f);
  if (const StatePlayback* next = machine_.next()) sampleOf(*next, machine_.transitionWeight());
  skeleton_.apply(samples, count);
}

// Measures each played segment over its own time span and blends the two when a transition gives a
// second one. A state without a clip counts as standing still, so fading into it slows the motion
// down instead of dropping the segment.
void Animator::measureRootMotion() {
  RootMotionDelta parts[2];
  float weights[2] = {0.0f, 0.0f};
  int count = 0;
  for (const PlaybackSegment& seg : machine_.segments()) {
    if (count == 2) break;
    const AnimatorStateMachine::State& s = machine_.state(seg.state);
    const AnimationClip* clip = s.clip.get();
    parts[count] = clip ? rootMotionBetween(*clip, seg.from, seg.to, s.loop) : RootMotionDelta{};
    weights[count] = seg.weight;
    ++count;
  }
  // The blend takes the weight of the second segment alone.
  motion_ = count == 0 ? RootMotionDelta{} : count == 1 ? parts[0] : blend(parts[0], parts[1], weights[1]);
}

// Weights play no part: during a transition the events of both states are queued, however faint
// one of them is. Backward segments add nothing, because collect() requires the span to move
// forward.
void Animator::collectEvents() {
  for (const PlaybackSegment& seg : machine_.segments()) {
    const AnimatorStateMachine::State& s = machine_.state(seg.state);
    if (const AnimationClip* clip = s.clip.get()) events_.collect(*clip, seg.from, seg.to, seg.includesStart, s.loop);
  }
}

// Turns motion_ into world space, offers it to the scripts and moves the object only if no script
// took it. motion_ is not cleared, so a second call without an advance in between would apply the
// same motion again; the flag in AnimationSystem prevents that within a frame.
void Animator::handOverRootMotion() {
  Transform& t = transform();
  const Vec3 position = t.position();
  const Quat rotation = t.rotation();
  // motion_ is in the object's own space: for an object turned half way round Y, a step of (0, 0,
  // 1) becomes (0, 0, -1).
  deltaPosition_ = rotation * motion_.position;
  // Rewrites the local turn as a world turn, so that deltaRotation_ * rotation equals rotation *
  // motion_.rotation, the value kept in rootRotation_.
  deltaRotation_ = math::normalize(rotation * motion_.rotation * math::inverse(rotation));
  rootPosition_ = position + deltaPosition_;
  rootRotation_ = math::normalize(rotation * motion_.rotation);
  // All results are stored before the handlers run, because onRootMotion() reads them through the
  // accessors.
  rootMeasured_ = true;

  const std::weak_ptr<const void> alive = lifetime();
  SceneObject& owner = object();
  bool handledByScript = false;
  // By index: a handler may add components.
  for (size_t i = 0; i < owner.components().size(); ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(owner.components()[i].get());
    if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
    const TypeInfo* type = TypeRegistry::instance().find(*behaviour);
    if (!type || !type->overridesRootMotion) continue;
    // Overriding is enough to count as handled, even if the handler ignores the motion.
    handledByScript = true;
    guardedCall(Ref<Behaviour>(behaviour), [&] { behaviour->onRootMotion(); });
    if (alive.expired()) return;
  }
  // Without motion the transform is not written at all. Otherwise the target is the placement
  // worked out at the top.
  if (!handledByScript && applyRootMotion && (motion_.position != Vec3(0.0f) || motion_.rotation != identityRotation()))
    t.setPositionAndRotation(rootPosition_, rootRotation_);
}

// Once measured, this is the stored placement of the last handover and does not follow later moves
// of the object.
Vec3 Animator::rootPosition() const { return rootMeasured_ ? rootPosition_ : transform().position(); }
Quat Animator::rootRotation() const { return rootMeasured_ ? rootRotation_ : transform().rotation(); }

// ---- queries ----

AnimatorStateInfo Animator::infoOf(const StatePlayback& p) const {
  AnimatorStateInfo info;
  if (p.state < 0) return info;
  const AnimatorStateMachine::State& s = machine_.state(p.state);
  info.shortNameHash = s.shortHash;
  info.fullPathHash = s.fullHash;
  info.normalizedTime = p.normalizedTime;
  // The state's own speed; the animator's speed() is not multiplied in.
  info.speed = s.speed;
  info.loop = s.loop;
  info.clip = s.clip.get();
  return info;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
  if (!checkLayer(layer, "currentStateInfo")) return {};
  ensureBound();
  return infoOf(machine_.current());
}

AnimatorStateInfo Animator::nextStateInfo(int layer) const {
  if (!checkLayer(layer, "nextStateInfo")) return {};
  ensureBound();
  const StatePlayback* next = machine_.next();
  return next ? infoOf(*next) : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const {
  if (!checkLayer(layer, "isInTransition")) return false;
  ensureBound();
  return machine_.inTransition();
}

bool Animator::hasState(int layer, int stateHash) const {
  // Another layer is a plain no here, without the warning that checkLayer() would log.
  if (layer != 0 && layer != -1) return false;
  ensureBound();
  return machine_.findState(stateHash) >= 0;
}

// ---- lifecycle ----

void Animator::onActivate() {
  // Coming back restarts the controller, as a fresh animator would.
  if (bindDone_) machine_.reset();
  // Drops the motion from before the pause, and the root placement falls back to the object's
  // transform until the next handover.
  motion_ = {};
  rootMeasured_ = false;
  if (AnimationSystem* system = World::currentSystem<AnimationSystem>()) system->add(*this);
}

void Animator::onDeactivate() {
  if (AnimationSystem* system = World::existingSystem<AnimationSystem>()) system->remove(*this);
}

void Animator::onDestroy() {
  // Also leaves the system here, so that it keeps no reference to a destroyed animator.
  if (AnimationSystem* system = World::existingSystem<AnimationSystem>()) system->remove(*this);
}

}  // namespace engine
