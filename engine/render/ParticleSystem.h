#pragma once
// A particle emitter, simulated by count: each particle lives its start
// lifetime from the moment it is emitted, and the system knows how many are
// alive. Nothing moves or is drawn; colours, speeds and gravity are kept for
// the day it is.
//
// Emission: while playing and `emission.enabled`, `emission.rateOverTime`
// particles per second of the system's own time (scaled frame time x
// `main.simulationSpeed`), never more than `main.maxParticles` alive at once.
// A looping system emits until stopped; a non-looping one for
// `main.duration` seconds.
//
// Alive: the system still has particles, or is playing and will emit more.
// Stopping ends the emission; the emitted particles live out their lives
// (or are cleared at once with stop(true)).
//
// Play, stop and the alive test act on the particle systems below this one
// too unless told not to.
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5.0f;  // seconds of one cycle
    bool loop = true;
    bool playOnActivation = true;
    float startLifetime = 5.0f;  // seconds each new particle lives
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;  // 0 or more
    int maxParticles = 1000;

    static void describe(RecordBuilder<MainModule>& r);
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second

    static void describe(RecordBuilder<EmissionModule>& r);
  };

  // ---- editor-set fields ----
  MainModule main;
  EmissionModule emission;

  void play(bool withChildren = true);
  // Particles keep their place in their lives while paused.
  void pause(bool withChildren = true);
  void stop(bool withChildren = true, bool clearParticles = false);
  void clear(bool withChildren = true);
  // Emits `count` particles at once (within the maximum), playing or not.
  void emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  // Playing, emission on, and still within the duration (or looping).
  bool isEmitting() const;
  bool isAlive(bool withChildren = true) const;
  int particleCount() const { return count_; }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  void onActivate() override;
  void onDeactivate() override;

  // One frame of `dt` seconds of scaled time, from the render system.
  void advance(float dt);

  // Particles emitted in one step, all born and dying at once, on the
  // system's own clock (`age`): what a drawing backend places.
  struct Batch {
    double birth;
    double death;
    int count;
  };
  const std::vector<Batch>& batches() const { return batches_; }
  double age() const { return age_; }

 private:
  enum class State { Stopped, Playing, Paused };

  std::vector<ParticleSystem*> family(bool withChildren);
  void playSelf();
  void stopSelf(bool clearParticles);
  void expire();
  void add(int count);
  void dropParticles();
  // Something can change: live, not paused, and playing or holding particles.
  bool simulating() const;
  // On the render system's list exactly while simulating.
  void refreshSimulation();

  State state_ = State::Stopped;
  double age_ = 0.0;       // the system's own clock
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;  // fraction of a particle owed by the rate
  int count_ = 0;
  std::vector<Batch> batches_;
  bool live_ = false;
};

}  // namespace engine
