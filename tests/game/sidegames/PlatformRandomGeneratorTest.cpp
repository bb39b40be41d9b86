/*
 * Generates random courses and checks the boxes, guides and collectibles they consist of, along
 * with the static rules that decide what is reachable. Most tests narrow the ranges until one
 * outcome is left and compare exact numbers; one uses wide ranges with a fixed seed and checks
 * rules instead of positions. Each run follows the same path: set the fields, call `generate()`,
 * then read `platforms()`, `guides()` and `collectibles()`. The last test covers a separate
 * generator that links the platforms found in an image.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/common/RandomUtils.h"
#include "game/sidegames/CollectibleRandomGenerator.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"
#include "game/sidegames/PlatformRandomGenerator.h"
#include "tests/game/sidegames/LayoutImage.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Bounds;
using engine::Color;
using engine::Vec3;
using P = PlatformRandomGenerator;

const Color kGround = Color::green;
const Color kGuide = Color::cyan;
const Color kRed = Color::red;
const Color kCar = Color::blue;
const Color kFinish = Color::magenta;
const Color kCollectible = Color::yellow;

class PlatformRandomGeneratorTest : public engine::testing::WorldTest {
 protected:
  PlatformRandomGeneratorTest() {
    config = makeObject("Legend").addComponent<LevelGeneratorColorConfig>();
    config->groundPlatforms = {kGround};
    config->aiControlGuideColor = kGuide;
    config->redObstacleColor = kRed;
    config->carColor = kCar;
    config->finishRampColor = kFinish;
    config->collectibleStackColor = kCollectible;
    generator = course(config);
    // The random generator is shared, so seeding it here keeps a test's draws independent of the
    // tests that ran before it.
    RandomUtils::generator().seed(7);
  }

  // Builds a course whose ranges are mostly one apart. The upper bound is exclusive, so {4, 5} can
  // only give a height of 4. Tests then widen just the ranges they are about.
  P* course(LevelGeneratorColorConfig* legend) {
    P* p = makeObject("Course").addComponent<P>();
    p->colorConfig = legend;
    p->heightRange = {4, 5};
    p->widthRange = {5, 8};
    p->xDeltaBetweenGroundPlatformsRange = {7, 8};
    p->elevationChangeRange = {0, 1};
    p->distanceBetweenCollectiblesRange = {2, 3};
    // Far beyond the course: no floating platform fits.
    p->xDeltaBetweenPlatformsRange = {1000, 1001};
    p->yDeltaBetweenPlatformsRange = {1, 2};
    p->minDeltaBetweenPlatforms = {1, 1};
    p->accessibleUnitsCount = 12;
    p->maxAccessibleDeltaY = 4;
    return p;
  }

  std::vector<const P::GeneratedPlatform*> ofColor(const Color& color) const {
    std::vector<const P::GeneratedPlatform*> out;
    for (const auto& p : generator->platforms())
      if (LevelGeneratorColorConfig::exact(p->color, color)) out.push_back(p.get());
    return out;
  }

  LevelGeneratorColorConfig* config = nullptr;
  P* generator = nullptr;
};

TEST_F(PlatformRandomGeneratorTest, OneGroundPlatformPutsCarAndFinishOnItsMiddle) {
  generator->numberOfGroundLevelChanges = 1;
  generator->heightRange = {5, 6};
  generator->generate();
  const auto ground = ofColor(kGround);
  ASSERT_EQ(ground.size(), 1u);
  // The ground is centred on the origin and 5 high, so its top is at 2.5. Car and finish are
  // centred half a unit above it, at 3. With no second ground there is no climb, hence no guide
  // and no obstacle.
  EXPECT_VEC3_WITHIN(ground[0]->bounds.center, Vec3(0.0f), 1e-6f);
  EXPECT_VEC3_WITHIN(ground[0]->bounds.size(), Vec3(7.0f, 5.0f, 3.0f), 1e-6f);
  EXPECT_TRUE(generator->guides().empty());
  EXPECT_TRUE(ofColor(kRed).empty());
  ASSERT_EQ(ofColor(kCar).size(), 1u);
  EXPECT_VEC3_WITHIN(ofColor(kCar)[0]->bounds.center, Vec3(0.0f, 3.0f, 0.0f), 1e-6f);
  EXPECT_VEC3_WITHIN(ofColor(kFinish)[0]->bounds.center, Vec3(0.0f, 3.0f, 0.0f), 1e-6f);
}

TEST_F(PlatformRandomGeneratorTest, ClimbsGetAGuideAndAnObstacleAndStepsDownNeither) {
  struct Case {
    IntVec2 elevation;
    std::vector<Vec3> guideSizes;
    size_t obstacles;
  };
  // The first ground's top is 2; the second's is odd: 7 climbs 5, 15 climbs 13 (capped at 20), 1 steps down.
  const std::vector<Case> cases{{{5, 6}, {{12.5f, 10.0f, 3.0f}}, 1}, {{13, 14}, {{24.5f, 20.0f, 3.0f}}, 1},
                                {{-10, -9}, {}, 0}};
  // The same generator runs for every case, so the counts also show that a run drops the guides
  // and obstacles of the one before.
  for (const Case& c : cases) {
    generator->numberOfGroundLevelChanges = 2;
    generator->elevationChangeRange = c.elevation;
    generator->generate();
    ASSERT_EQ(generator->guides().size(), c.guideSizes.size());
    for (size_t i = 0; i < c.guideSizes.size(); ++i) {
      // A climb of 5 gets a guide 10 high, twice the climb; doubling 13 would give 26, so the cap
      // of 20 applies.
      EXPECT_VEC3_WITHIN(generator->guides()[i]->bounds.size(), c.guideSizes[i], 1e-5f);
    }
    const auto obstacles = ofColor(kRed);
    ASSERT_EQ(obstacles.size(), c.obstacles);
    if (!obstacles.empty()) {
      // The first ground ends at x = 3.5, so the obstacle takes its last unit column whatever the
      // height of the climb.
      EXPECT_VEC3_WITHIN(obstacles[0]->bounds.center, Vec3(3.0f, 3.0f, 0.0f), 1e-6f);
    }
  }
}

TEST_F(PlatformRandomGeneratorTest, WithNoCandidateTheCursorWalksAndRestarts) {
  generator->numberOfGroundLevelChanges = 5;
  generator->generate();
  const std::vector<int>& cursors = generator->passCursors();
  ASSERT_EQ(cursors.size(), 100u);
  // Five grounds of width 7 end at x = 31.5: the cursor restarts past 11.
  EXPECT_EQ(std::vector<int>(cursors.begin(), cursors.begin() + 4), (std::vector<int>{0, 10, 0, 10}));
  EXPECT_EQ(ofColor(kGround).size(), 5u);
}

TEST_F(PlatformRandomGeneratorTest, SeededCourseFloatsReachablePlatformsWithOddWidths) {
  generator->numberOfGroundLevelChanges = 8;
  generator->xDeltaBetweenGroundPlatformsRange = {9, 16};
  generator->elevationChangeRange = {-2, 4};
  generator->xDeltaBetweenPlatformsRange = {2, 6};
  generator->yDeltaBetweenPlatformsRange = {2, 4};
  generator->heightRange = {1, 2};
  generator->accessibleUnitsCount = 14;
  generator->maxAccessibleDeltaY = 6;
  generator->distanceBetweenCollectiblesRange = {1, 3};
  generator->cubeTemplate = &makeObject("Cube");
  // Seeded again right before the run, so the course does not depend on draws made earlier.
  RandomUtils::generator().seed(2024);
  generator->generate();
  const auto ground = ofColor(kGround);
  ASSERT_GT(ground.size(), 8u) << "the seed places floating platforms";
  EXPECT_LE(ground.size(), 18u);
  for (size_t i = 0; i < ground.size(); ++i) {
    EXPECT_EQ(static_cast<int>(ground[i]->bounds.size().x) % 2, 1) << i;
    // The first eight entries are the grounds. Floating platforms follow, and each must name the
    // platform it is reached from, under the same limits of 14 and 6 that the generator was given.
    if (i < 8) continue;
    ASSERT_NE(ground[i]->accessibleFrom, nullptr) << i;
    EXPECT_TRUE(P::isAccessible(ground[i]->accessibleFrom->bounds, ground[i]->bounds, 14, 6)) << i;
  }
  // The edge rule counts every box but the guides, which come last.
  const P::Platforms boxes(generator->platforms().begin(),
                           generator->platforms().end() - static_cast<long>(generator->guides().size()));
  EXPECT_FALSE(generator->collectibles().empty());
  for (const auto& c : generator->collectibles()) {
    // The collectible's height is passed as 0, so only its horizontal distance to the box edges is
    // tested, with a margin of 3.
    EXPECT_FALSE(P::tooCloseToHorizontalEdgeOfPlatform(IntVec2::create(c->bounds.center.x, 0), boxes, 3.0f));
  }
  // With a cube template set, each box and each collectible becomes one child, while guides exist
  // only as data.
  EXPECT_EQ(generator->transform().childCount(), generator->platforms().size() - generator->guides().size() +
                                                     generator->collectibles().size());
}

TEST_F(PlatformRandomGeneratorTest, RefusesSettingsItCouldNotFinishOn) {
  struct Case {
    std::function<void(P&, LevelGeneratorColorConfig&)> set;
    std::string error;
  };
  const std::vector<Case> cases{
      {[](P& p, auto&) { p.numberOfGroundLevelChanges = 0; }, "Random course needs at least one ground platform"},
      {[](P&, auto& c) { c.groundPlatforms.clear(); }, "Random course needs a ground platform colour"},
      {[](P& p, auto&) { p.distanceBetweenCollectiblesRange = {0, 2}; },
       "Random course needs a collectible step of at least 1"},
      {[](P& p, auto&) { p.heightRange = {5, 4}; },
       "Random course range heightRange has its lower bound above its upper one"},
  };
  for (const Case& c : cases) {
    // Every case gets its own legend and course, so one invalid setting cannot spill into the next
    // case.
    LevelGeneratorColorConfig& legend = *makeObject("Legend").addComponent<LevelGeneratorColorConfig>();
    legend.groundPlatforms = {kGround};
    P& p = *course(&legend);
    c.set(p, legend);
    log.clear();
    p.generate();
    // Compares the whole log, so a refusal must give exactly this one message. The empty platform
    // list shows that it comes before anything is placed.
    EXPECT_EQ(log.texts(), std::vector<std::string>{c.error});
    EXPECT_TRUE(p.platforms().empty());
  }
}

TEST(PlatformRandomGeneratorRules, Accessibility) {
  struct Case {
    Bounds to;
    bool expected;
  };
  // Climb is measured from top to top and gap from right edge to left edge. The third row has its
  // top at 4 and its left edge at 7, so it climbs 2 over a gap of 2. The second row's gap of 23
  // exceeds the 10 units and still passes, because it lies lower.
  const Bounds from(Vec3(0.0f, 1.0f, 0.0f), Vec3(10.0f, 2.0f, 3.0f));  // x -5..5, top 2
  const std::vector<Case> cases{
      {Bounds(Vec3(2.0f, -5.0f, 0.0f), Vec3(4.0f, 2.0f, 3.0f)), false},   // left edge 0: not 5 beyond
      {Bounds(Vec3(30.0f, -5.0f, 0.0f), Vec3(4.0f, 2.0f, 3.0f)), true},   // lower, far right
      {Bounds(Vec3(9.0f, 3.0f, 0.0f), Vec3(4.0f, 2.0f, 3.0f)), true},     // climb 2, gap 2, left at 7 > -5 + 11
      {Bounds(Vec3(9.0f, 5.0f, 0.0f), Vec3(4.0f, 2.0f, 3.0f)), false},    // climb 4: needs left > 12
      {Bounds(Vec3(8.0f, 7.0f, 0.0f), Vec3(4.0f, 2.0f, 3.0f)), false},    // climb 6 over the highest 4
      {Bounds(Vec3(16.0f, 3.0f, 0.0f), Vec3(4.0f, 2.0f, 3.0f)), false},   // gap 9 + climb 2 is not below 10
  };
  for (const Case& c : cases) EXPECT_EQ(P::isAccessible(from, c.to, 10, 4), c.expected) << c.to.center.x << "," << c.to.center.y;
  EXPECT_EQ(P::makeOdd(4), 5);
  EXPECT_EQ(P::makeOdd(7), 7);
}

TEST(PlatformRandomGeneratorRules, CropTrimsWhiteColumnsAndKeepsAnAllWhiteImage) {
  const std::map<char, Color> legend{{'w', Color::white}, {'R', Color::red}};
  const auto texture = testing::layoutImage({"wwRww", "wRwww"}, legend);
  const auto cropped = P::cropTexture(*texture);
  // Red occupies columns 1 and 2, so those two remain and the rows are untouched: the lower red
  // pixel moves to (0, 0), the upper one to (1, 1).
  ASSERT_EQ(cropped->width(), 2);
  EXPECT_EQ(cropped->getPixel32(0, 0), Color::red.toBytes());
  EXPECT_EQ(cropped->getPixel32(1, 1), Color::red.toBytes());
  const auto white = testing::layoutImage({"www", "www"}, legend);
  // No column holds a colour here; the full width is kept instead of an image without columns.
  EXPECT_EQ(P::cropTexture(*white)->width(), 3);
}

class CollectibleRandomGeneratorTest : public engine::testing::WorldTest {};

TEST_F(CollectibleRandomGeneratorTest, LinksPlatformsReachableFromEachOther) {
  // Palette, then a low platform, a higher one to its right and a red pixel.
  const std::map<char, Color> legend{{'G', kGround}, {'R', kRed}};
  auto texture = testing::layoutImage({"..............GGGG",
                                       "..........R.......",
                                       "GGGGGGG...........",
                                       "RGGGGGG..........."},
                                      legend);
  auto& generator = *makeObject("Reach").addComponent<CollectibleRandomGenerator>();
  generator.texture = texture.get();
  generator.platformColors = {kGround};
  generator.accessibleUnitsCount = 20;
  generator.maxAccessibleDeltaY = 4;
  generator.generate();
  ASSERT_EQ(generator.nodes().size(), 2u);
  const auto& low = *generator.nodes()[0];
  const auto& high = *generator.nodes()[1];
  // Column 0 is the palette. The platform itself is 6 by 2 pixels, and the green palette pixel
  // touching it makes 13. The red ones are not in `platformColors` and form no node.
  EXPECT_EQ(low.it->points.size(), 13u) << "the palette pixel joins the shape";
  // Links are directed: low to high is within both limits, with a climb of two rows, but nothing
  // leads back to the left.
  ASSERT_EQ(low.to.size(), 1u);
  EXPECT_EQ(low.to[0], &high);
  EXPECT_TRUE(high.to.empty());
}

}  // namespace
}  // namespace vandoly
