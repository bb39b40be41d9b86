/*
 * Simulates particles as counted batches that are born and die together, not one by one. Playing,
 * pausing, stopping, emitting and activation change the state or the count, then call
 * refreshSimulation to join or leave the render system's list. While listed, advance moves the
 * system's own clock, expires old batches, emits new ones and leaves the list once nothing remains
 * to simulate.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

const TypeRegistration<ParticleSystem, Component> registration("ParticleSystem", [](auto& t) {
  t.field("main", &ParticleSystem::main)
      .field("emission", &ParticleSystem::emission)
      .operation("play", [](ParticleSystem& p) { p.play(); })
      .operation("stop", [](ParticleSystem& p) { p.stop(); })
      .operation("clear", [](ParticleSystem& p) { p.clear(); });
});

}  // namespace

void ParticleSystem::MainModule::describe(RecordBuilder<MainModule>& r) {
  r.field("duration", &MainModule::duration)
      .field("loop", &MainModule::loop)
      .field("playOnActivation", &MainModule::playOnActivation)
      .field("startLifetime", &MainModule::startLifetime)
      .field("startSpeed", &MainModule::startSpeed)
      .field("startSize", &MainModule::startSize)
      .field("startColor", &MainModule::startColor)
      .field("gravityModifier", &MainModule::gravityModifier)
      .field("simulationSpeed", &MainModule::simulationSpeed)
      .field("maxParticles", &MainModule::maxParticles);
}

void ParticleSystem::EmissionModule::describe(RecordBuilder<EmissionModule>& r) {
  r.field("enabled", &EmissionModule::enabled).field("rateOverTime", &EmissionModule::rateOverTime);
}

std::vector<ParticleSystem*> ParticleSystem::family(bool withChildren) {
  if (!withChildren) return {this};
  return object().getComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::play(bool withChildren) {
  for (ParticleSystem* p : family(withChildren)) p->playSelf();
}

// Only playing systems pause; a stopped one whose last particles are still alive keeps running.
void ParticleSystem::pause(bool withChildren) {
  for (ParticleSystem* p : family(withChildren))
    if (p->state_ == State::Playing) {
      p->state_ = State::Paused;
      p->refreshSimulation();
    }
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
  for (ParticleSystem* p : family(withChildren)) p->stopSelf(clearParticles);
}

void ParticleSystem::clear(bool withChildren) {
  for (ParticleSystem* p : family(withChildren)) {
    p->dropParticles();
    p->refreshSimulation();
  }
}

// Only a start from Stopped rewinds the cycle; after a pause, the cycle time and the emission
// remainder carry on.
void ParticleSystem::playSelf() {
  if (state_ == State::Stopped) {
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
  }
  state_ = State::Playing;
  refreshSimulation();
}

// Without clearParticles the living particles stay, and the system remains simulated until they
// expire.
void ParticleSystem::stopSelf(bool clearParticles) {
  state_ = State::Stopped;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  if (clearParticles) dropParticles();
  refreshSimulation();
}

void ParticleSystem::emit(int count) {
  add(count);
  refreshSimulation();
}

bool ParticleSystem::isEmitting() const {
  return state_ == State::Playing && emission.enabled && (main.loop || cycleTime_ < main.duration);
}

// A playing system is alive for its whole cycle even with no particles out; a paused or stopped
// one only through its particles.
bool ParticleSystem::isAlive(bool withChildren) const {
  auto aliveSelf = [](const ParticleSystem& p) {
    return p.count_ > 0 || (p.state_ == State::Playing && (p.main.loop || p.cycleTime_ < p.main.duration));
  };
  if (!withChildren) return aliveSelf(*this);
  // Walked in place: an effect asks this every frame until it has died out.
  const auto anyBelow = [&aliveSelf](const auto& self, const SceneObject& o) -> bool {
    for (const auto& c : o.components())
      if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()); p && aliveSelf(*p)) return true;
    for (const auto& child : o.children())
      if (self(self, *child)) return true;
    return false;
  };
  return anyBelow(anyBelow, object());
}

void ParticleSystem::onActivate() {
  // Set before playSelf, because simulating() is false without it and the system would not be
  // listed.
  live_ = true;
  if (RenderSystem* system = RenderSystem::current()) system->addLiveParticleSystem(*this);
  if (main.playOnActivation) playSelf();
  else refreshSimulation();
}

void ParticleSystem::onDeactivate() {
  live_ = false;
  if (RenderSystem* system = RenderSystem::existing()) system->removeLiveParticleSystem(*this);
  refreshSimulation();
}

bool ParticleSystem::simulating() const {
  return live_ && state_ != State::Paused && (state_ == State::Playing || count_ > 0);
}

void ParticleSystem::refreshSimulation() {
  if (simulating()) {
    if (RenderSystem* system = RenderSystem::current()) system->addParticleSystem(*this);
  } else if (RenderSystem* system = RenderSystem::existing()) {
    system->removeParticleSystem(*this);
  }
}

void ParticleSystem::dropParticles() {
  batches_.clear();
  count_ = 0;
}

// Particles beyond the limit are dropped, not postponed: with maxParticles 100 and 95 alive,
// add(10) adds 5. If the limit was lowered below the living count, room is negative and nothing is
// added.
void ParticleSystem::add(int count) {
  const int room = std::max(main.maxParticles, 0) - count_;
  count = std::min(count, room);
  if (count <= 0 || !(main.startLifetime > 0.0f)) return;
  batches_.push_back({age_, age_ + main.startLifetime, count});
  count_ += count;
}

void ParticleSystem::expire() {
  // The predicate runs once per batch, which keeps count_ equal to the sum of the remaining
  // batches.
  std::erase_if(batches_, [this](const Batch& b) {
    if (b.death > age_) return false;
    count_ -= b.count;
    return true;
  });
}

void ParticleSystem::advance(float dt) {
  if (state_ == State::Paused) return;
  const float step = dt * std::max(main.simulationSpeed, 0.0f);
  age_ += step;
  // Expiring before emitting frees room under maxParticles for this step's new particles.
  expire();
  if (state_ == State::Playing) {
    // The part of this step that falls inside the cycle emits.
    float emitting = step;
    if (!main.loop) emitting = std::clamp(main.duration - cycleTime_, 0.0f, step);
    // With duration 5, cycle time 4.9 and step 0.25, a single cycle emits for 0.1 and stops at 5,
    // while a loop emits for the full 0.25 and wraps to 0.15.
    cycleTime_ += step;
    if (!main.loop) cycleTime_ = std::min(cycleTime_, std::max(main.duration, 0.0f));
    else if (main.duration > 0.0f) cycleTime_ = std::fmod(cycleTime_, main.duration);
    if (emission.enabled && emission.rateOverTime > 0.0f) {
      emitDebt_ += emission.rateOverTime * emitting;
      // Rounding of the frame times must not lose a particle a frame late.
      const int whole = static_cast<int>(std::floor(emitDebt_ + 1e-4f));
      // The fraction is carried over: rate 10 and step 0.25 give 2.5, so 2 are emitted and 0.5
      // waits; the next step reaches 3. The tolerance above can leave a tiny negative remainder,
      // which the next step absorbs.
      emitDebt_ -= static_cast<float>(whole);
      add(whole);
    }
    // A finished cycle with nothing left alive stops by itself.
    if (!main.loop && cycleTime_ >= main.duration && count_ == 0) state_ = State::Stopped;
  }
  // The render system advances only systems on its list, so only leaving it needs telling.
  if (!simulating()) refreshSimulation();
}

}  // namespace engine
