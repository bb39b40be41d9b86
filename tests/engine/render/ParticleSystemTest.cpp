/*
 * Steps a particle system through fixed frames and checks how many particles live and which state
 * it reports. The fixture sets the system up on an inactive object, each test adjusts it, and
 * start() then activates the object, which begins play unless that is switched off. Counts follow
 * from the frame time, the emission rate and the lifetime, so changing one of these in the fixture
 * shifts the expected numbers in many tests.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Frames of 0.1 s keep the counts easy to follow.
class ParticleSystemTest : public testing::WorldTest {
 protected:
  ParticleSystemTest() {
    world.clock().frameTime = 0.1f;
    SceneObject& o = makeObject("Sparks");
    // Inactive while it is configured, so the system cannot start playing before the test has
    // finished its settings.
    o.setActive(false);
    particles = o.addComponent<ParticleSystem>();
    particles->main.loop = false;
    particles->main.duration = 1.0f;
    particles->main.startLifetime = 1.95f;  // deaths fall between frames
    // 10 per second over frames of 0.1 s gives one particle a frame.
    particles->emission.rateOverTime = 10.0f;
  }
  void start() { particles->object().setActive(true); }

  ParticleSystem* particles;
};

TEST_F(ParticleSystemTest, AliveUntilTheLastParticleHasLivedItsLifetime) {
  start();
  EXPECT_TRUE(particles->isPlaying());
  stepFrames(10);  // one particle a frame for the 1 s cycle
  EXPECT_EQ(particles->particleCount(), 10);
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_TRUE(particles->isAlive());
  stepFrames(10);  // t = 2.0
  EXPECT_EQ(particles->particleCount(), 10);
  stepFrames(1);  // the first, born at 0.1 s, died at 2.05 s
  EXPECT_EQ(particles->particleCount(), 9);
  stepFrames(8);  // t = 2.9: the last, born at 1.0 s, lives until 2.95 s
  EXPECT_EQ(particles->particleCount(), 1);
  EXPECT_TRUE(particles->isAlive());
  stepFrames(1);
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_FALSE(particles->isAlive());
  EXPECT_TRUE(particles->isStopped());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
  particles->main.loop = true;
  // Ten would be born in the second that follows and none would have died yet, so the cap alone
  // holds the count at 4.
  particles->main.maxParticles = 4;
  start();
  stepFrames(10);
  EXPECT_EQ(particles->particleCount(), 4);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButParticlesLiveOn) {
  particles->main.loop = true;
  start();
  stepFrames(5);
  particles->stop();
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_TRUE(particles->isAlive());
  stepFrames(10);
  EXPECT_EQ(particles->particleCount(), 5);
  // Now t = 2.5, and the last particle, born at 0.5 s, died at 2.45 s.
  stepFrames(10);
  EXPECT_FALSE(particles->isAlive());

  particles->play();
  stepFrames(3);
  // The second argument removes living particles at once, so the count is zero without another
  // frame.
  particles->stop(true, true);
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_FALSE(particles->isAlive());
}

TEST_F(ParticleSystemTest, EmissionSwitchAndRate) {
  particles->main.loop = true;
  particles->emission.enabled = false;
  start();
  stepFrames(5);
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_TRUE(particles->isAlive());  // playing: it may still emit
  particles->emission.enabled = true;
  particles->emission.rateOverTime = 4.0f;
  // 4 per second for one second gives 4; the time spent switched off adds no backlog.
  stepFrames(10);
  EXPECT_EQ(particles->particleCount(), 4);
}

TEST_F(ParticleSystemTest, SimulationSpeedAndTimeScaleAndPause) {
  particles->main.simulationSpeed = 2.0f;
  start();
  // Five frames of 0.1 s at double speed make 1 s of the system's own time, the full cycle.
  stepFrames(5);
  EXPECT_EQ(particles->particleCount(), 10);  // a whole cycle in half the time
  Time::setTimeScale(0.0f);
  stepFrames(50);
  EXPECT_EQ(particles->particleCount(), 10);
  // Normal time is restored before the pause, so that the pause alone must hold the count.
  Time::setTimeScale(1.0f);
  particles->pause();
  stepFrames(50);
  EXPECT_EQ(particles->particleCount(), 10);
  particles->play();
  stepFrames(10);  // 2 s of its own time: the lifetime of them all
  EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayStopAndAliveReachTheChildSystems) {
  particles->main.playOnActivation = false;
  SceneObject& child = makeObject("Smoke", &particles->object());
  auto* smoke = child.addComponent<ParticleSystem>();
  smoke->main.playOnActivation = false;
  start();
  EXPECT_FALSE(particles->isAlive());
  particles->play();
  EXPECT_TRUE(smoke->isPlaying());
  // False limits the call to this system, so the child goes on playing, and isAlive() with its
  // default argument still reports it.
  particles->stop(false);
  EXPECT_FALSE(particles->isAlive(false));
  EXPECT_TRUE(particles->isAlive());  // the looping child
  // Emitting by hand works on a stopped system too.
  particles->emit(3);
  EXPECT_EQ(particles->particleCount(), 3);
}

TEST_F(ParticleSystemTest, DeactivationFreezesAndReactivationReplays) {
  particles->main.loop = true;
  start();
  stepFrames(5);
  particles->object().setActive(false);
  // Inactive frames neither age nor add particles: 5 s pass, far beyond the lifetime, and all five
  // remain.
  stepFrames(50);
  EXPECT_EQ(particles->particleCount(), 5);
  particles->object().setActive(true);
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_FLOAT_EQ(particles->time(), 0.5f);  // already playing: it goes on
}

}  // namespace
}  // namespace engine
