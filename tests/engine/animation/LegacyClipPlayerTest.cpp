// The legacy clip player: clips by name, speed, ends.
#include <gtest/gtest.h>

#include "engine/animation/LegacyClipPlayer.h"
#include "tests/engine/animation/AnimationRig.h"
#include "tests/support/Near.h"

namespace engine::testing {
namespace {

// Puts the clip player on the same hero the animator uses, with Idle as its default clip and two
// more to be played by name.
class LegacyClips : public AnimationRig {
 protected:
  LegacyClips() {
    hero.setActive(false);  // so the fields are in place when it activates
    // Both would pose the same bones, so the animator is switched off.
    animator->setEnabled(false);
    player = hero.addComponent<LegacyClipPlayer>();
    player->clip = idle;
    player->clips = {walk, dance};
  }
  LegacyClipPlayer* player = nullptr;
};

TEST_F(LegacyClips, PlaysTheDefaultClipOnActivation) {
  hero.setActive(true);
  EXPECT_TRUE(player->isPlaying("Idle"));
  stepFrames(1);
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0, 1, 0));
}

TEST_F(LegacyClips, PlaysAClipByNameAtItsOwnSpeed) {
  // Otherwise activation would start Idle and the check for silence below would fail.
  player->playAutomatically = false;
  hero.setActive(true);
  EXPECT_FALSE(player->isPlaying());
  ASSERT_NE(player->state("Walk"), nullptr);
  // The speed belongs to this one clip's state and may be set before the clip is played.
  player->state("Walk")->speed = 0.5f;
  EXPECT_TRUE(player->play("Walk"));
  // 60 frames make 1 s, and half of that is 0.5 s of a 1 s clip.
  stepFrames(60);  // 1 s at half speed
  EXPECT_NEAR(player->state("Walk")->normalizedTime(), 0.5f, 1e-4f);
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0, 1.5f, 0));
}

TEST_F(LegacyClips, AClipThatDoesNotLoopStopsOnItsLastPose) {
  hero.setActive(true);
  player->play("Dance");
  stepFrames(150);  // 2.5 s of a 2 s clip
  EXPECT_FALSE(player->isPlaying());
  // The extra 0.5 s neither wraps to the start nor drops the pose.
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(2, 0, 0));
}

TEST_F(LegacyClips, AnUnknownNameIsLoggedOnceAndIgnored) {
  hero.setActive(true);
  EXPECT_FALSE(player->play("Fly"));
  EXPECT_FALSE(player->play("Fly"));
  EXPECT_EQ(log.count("Clip player on \"Hero\": no clip \"Fly\"; ignored"), 1);
  // A failed play() does not interrupt the clip that was already running.
  EXPECT_TRUE(player->isPlaying("Idle"));
  EXPECT_EQ(player->state("Fly"), nullptr);
}

}  // namespace
}  // namespace engine::testing
