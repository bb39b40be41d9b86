/*
 * Lays out a random course as plain coloured boxes, then shows them as cubes. The ground comes
 * first because the rest is measured from it: floating platforms are tried over the ground or
 * after the previous floating one, and guides, obstacles, car and finish are derived from tops and
 * edges already laid. platforms_ is shared by the steps and grows through the run, so their order
 * decides which boxes each step sees. The span tests near the end work on one axis at a time, and
 * the floating phase combines them to accept or drop a candidate.
 */
#include "game/sidegames/PlatformRandomGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/common/RandomUtils.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

using engine::Bounds;
using engine::Color;
using engine::Vec3;
using P = PlatformRandomGenerator;

const engine::TypeRegistration<P, Generator> registration("PlatformRandomGenerator", [](auto& t) {
  t.field("colorConfig", &P::colorConfig)
      .field("cubeTemplate", &P::cubeTemplate)
      .field("widthRange", &P::widthRange)
      .field("heightRange", &P::heightRange)
      .field("yDeltaBetweenPlatformsRange", &P::yDeltaBetweenPlatformsRange)
      .field("xDeltaBetweenPlatformsRange", &P::xDeltaBetweenPlatformsRange)
      .field("minDeltaBetweenPlatforms", &P::minDeltaBetweenPlatforms)
      .field("accessibleUnitsCount", &P::accessibleUnitsCount)
      .field("maxAccessibleDeltaY", &P::maxAccessibleDeltaY)
      .field("platformCount", &P::platformCount)
      .field("xDeltaBetweenGroundPlatformsRange", &P::xDeltaBetweenGroundPlatformsRange)
      .field("numberOfGroundLevelChanges", &P::numberOfGroundLevelChanges)
      .field("elevationChangeRange", &P::elevationChangeRange)
      .field("distanceBetweenCollectiblesRange", &P::distanceBetweenCollectiblesRange)
      .field("maxStepStreakCount", &P::maxStepStreakCount)
      .operation("generate", &P::generate);
});

constexpr int kMaxFloatingPlatforms = 10;
// 100 passes of 5 attempts cap the search at 500 candidates, so settings that leave no room for a
// platform still come to an end.
constexpr int kFloatingPasses = 100;
constexpr int kAttemptsPerPass = 5;
constexpr int kCursorStep = 10;
constexpr int kRestartMargin = 20;
constexpr float kDepth = 3.0f;
constexpr float kGuideHeightCap = 20.0f;
constexpr float kEdgeClearance = 3.0f;

// Rounds toward zero, so 3.5 gives 3 and -3.5 gives -3.
int trunc(float v) { return static_cast<int>(v); }
int ceilInt(float v) { return static_cast<int>(std::ceil(v)); }

std::shared_ptr<P::GeneratedPlatform> box(const Vec3& center, const Vec3& size, const Color& color) {
  return std::make_shared<P::GeneratedPlatform>(P::GeneratedPlatform{Bounds(center, size), color, nullptr});
}

// A guide volume before a climb of `climb` units.
Vec3 guideSize(float width, float climb) { return {width, std::min(kGuideHeightCap, climb * 2.0f), kDepth}; }

}  // namespace

// Needs colorConfig to be set, which refusal() has established by the time generate() gets here.
const std::vector<Color>& P::groundColors() const { return colorConfig->groundPlatforms; }

// The first three tests protect later steps: generateGround() takes the front of the ground list
// and a remainder by the number of colours, and the walk in addCollectibles() would not end on a
// step of 0. Equal bounds pass. minDeltaBetweenPlatforms is not among the ranges because
// tooClose() reads it as two distances, one per axis.
std::optional<std::string> P::refusal() const {
  if (numberOfGroundLevelChanges < 1) return "Random course needs at least one ground platform";
  if (!colorConfig || colorConfig->groundPlatforms.empty()) return "Random course needs a ground platform colour";
  if (distanceBetweenCollectiblesRange.x < 1) return "Random course needs a collectible step of at least 1";
  const std::pair<const char*, IntVec2> ranges[] = {
      {"widthRange", widthRange},
      {"heightRange", heightRange},
      {"yDeltaBetweenPlatformsRange", yDeltaBetweenPlatformsRange},
      {"xDeltaBetweenPlatformsRange", xDeltaBetweenPlatformsRange},
      {"xDeltaBetweenGroundPlatformsRange", xDeltaBetweenGroundPlatformsRange},
      {"elevationChangeRange", elevationChangeRange},
      {"distanceBetweenCollectiblesRange", distanceBetweenCollectiblesRange}};
  for (const auto& [name, range] : ranges) {
    if (range.x > range.y) return std::string("Random course range ") + name + " has its lower bound above its upper one";
  }
  return std::nullopt;
}

// A refusal returns before the lists are cleared, so the result of the previous run stays
// readable.
void P::generate() {
  if (const auto reason = refusal()) {
    engine::Log::error(*reason);
    return;
  }
  platforms_.clear();
  aiGuidePlatforms_.clear();
  collectibles_.clear();
  passCursors_.clear();
  generateGround();
  addCollectibles();
  showCubes();
  // The guides join last so that addCollectibles() does not measure against their edges and
  // showCubes() makes no cubes of them.
  platforms_.insert(platforms_.end(), aiGuidePlatforms_.begin(), aiGuidePlatforms_.end());
}

// The box is centred on the origin and the caller moves it. An odd width puts both edges half a
// unit off a whole-number centre: width 7 spans -3.5 to 3.5.
std::shared_ptr<P::GeneratedPlatform> P::generatedPlatform(const IntVec2& range, const Color& color) const {
  const int width = makeOdd(RandomUtils::getRange(range));
  const int height = RandomUtils::getRange(heightRange);
  return box(Vec3(0.0f), Vec3(static_cast<float>(width), static_cast<float>(height), kDepth), color);
}

void P::generateGround() {
  const std::vector<Color>& colors = groundColors();
  Platforms ground;
  for (int i = 0; i < numberOfGroundLevelChanges; ++i) {
    auto p = generatedPlatform(xDeltaBetweenGroundPlatformsRange, colors[static_cast<size_t>(i) % colors.size()]);
    if (i >= 1) {
      const Bounds& q = ground.back()->bounds;
      const int qTop = trunc(q.max().y);
      // The drawn height is replaced by a top relative to the previous one. With a previous top of
      // 5 and a change range of -3 to 4, the draw is from 2 up to 8, and a 6 becomes 7. The floor
      // of 1 keeps the box from having no height, since it stands on y = 0.
      const int top = makeOdd(RandomUtils::getRange(std::max(1, elevationChangeRange.x + qTop), elevationChangeRange.y + qTop));
      const float width = p->bounds.size().x;
      // Odd widths make the neighbours meet without a gap: after a right edge at 3.5, width 5
      // gives centre 6 and a left edge at 3.5 again.
      p->bounds = Bounds(Vec3(static_cast<float>(ceilInt(q.max().x + width * 0.5f)), static_cast<float>(top) * 0.5f, 0.0f),
                         Vec3(width, static_cast<float>(top), kDepth));
    }
    ground.push_back(p);
    platforms_.push_back(p);
  }
  for (size_t i = 1; i < ground.size(); ++i) {
    const Bounds& p = ground[i - 1]->bounds;
    const Bounds& q = ground[i]->bounds;
    const float climb = q.max().y - p.max().y;
    if (climb <= 0.0f) continue;
    // A climb of 4 gives width 11 and height 8. The guide's right edge touches the higher
    // platform, and its bottom lies level with the lower top as long as the height cap does not
    // apply.
    const float width = climb * 1.5f + 5.0f;
    aiGuidePlatforms_.push_back(
        box(Vec3(q.min().x - width * 0.5f, q.max().y, 0.0f), guideSize(width, climb), colorConfig->aiControlGuideColor));
  }
  // Runs before the obstacles, car and finish are added, so candidates are not tested against
  // those unit boxes.
  generateFloating();
  for (const auto& platform : platforms_) {
    // Set only on floating platforms, by the accessibility test that accepted them; ground boxes
    // have null and were handled above.
    const GeneratedPlatform* from = platform->accessibleFrom;
    if (!from) continue;
    const Bounds& b = platform->bounds;
    const float climb = b.max().y - from->bounds.max().y;
    if (climb <= 0.0f) continue;
    const float width = climb * 1.5f + 5.0f;
    // Normally the guide ends at the platform's left edge. Over a wide gap the second value wins
    // and keeps a quarter of the guide's width above the platform the jump starts from.
    const float x = std::min(b.min().x - width * 0.5f, from->bounds.max().x + width * 0.25f);
    aiGuidePlatforms_.push_back(
        box(Vec3(x, from->bounds.max().y + climb, 0.0f), guideSize(width, climb), colorConfig->aiControlGuideColor));
  }
  const Vec3 unit(1.0f);
  for (size_t i = 1; i < ground.size(); ++i) {
    const Bounds& q = ground[i - 1]->bounds;
    // Only a step up gets an obstacle. It sits in the lower platform's last column: a right edge
    // at 8.5 and a top of 5 give the cell (8, 6).
    if (ground[i]->bounds.max().y <= q.max().y) continue;
    platforms_.push_back(box(Vec3(static_cast<float>(trunc(q.max().x)), static_cast<float>(trunc(q.max().y) + 1), 0.0f),
                             unit, colorConfig->redObstacleColor));
  }
  const Bounds& first = ground.front()->bounds;
  const Bounds& last = ground.back()->bounds;
  platforms_.push_back(box(Vec3(static_cast<float>(trunc(first.min().x) + 3), static_cast<float>(trunc(first.max().y) + 1), 0.0f),
                           unit, colorConfig->carColor));
  platforms_.push_back(box(Vec3(static_cast<float>(trunc(last.max().x) - 3), static_cast<float>(trunc(last.max().y) + 1), 0.0f),
                           unit, colorConfig->finishRampColor));
}

void P::generateFloating() {
  // A copy of the ground alone, since platforms_ grows below while new chains must start over
  // ground.
  const Platforms source = platforms_;
  Bounds area = source.front()->bounds;
  for (const auto& p : source) area.encapsulate(p->bounds);
  const int limit = trunc(area.max().x);
  const int restart = limit - kRestartMargin;
  int cursor = 0;
  int streak = 0;
  int placed = 0;
  std::shared_ptr<GeneratedPlatform> previous;
  for (int pass = 0; pass < kFloatingPasses && placed < kMaxFloatingPlatforms; ++pass) {
    bool broken = false;
    if (cursor > restart) {
      cursor = 0;
      broken = true;
    }
    // The test is "greater than", so a limit of 4 lets a chain reach five platforms before it is
    // broken. The cursor is kept, and the next chain starts further along.
    if (streak > maxStepStreakCount) broken = true;
    if (broken) {
      previous.reset();
      streak = 0;
    }
    passCursors_.push_back(cursor);
    bool accepted = false;
    for (int attempt = 0; attempt < kAttemptsPerPass && !accepted; ++attempt) {
      const int dx = RandomUtils::getRange(xDeltaBetweenPlatformsRange);
      const int dy = RandomUtils::getRange(yDeltaBetweenPlatformsRange);
      engine::Log::info("Attempting " + std::to_string(dx) + ", " + std::to_string(dy));
      auto candidate = generatedPlatform(widthRange, groundColors().front());
      Bounds& c = candidate->bounds;
      const float width = c.size().x;
      if (previous) {
        const Bounds& prev = previous->bounds;
        // dx is the free gap between the two edges, while dy is measured from the previous top to
        // the centre of the new box, not to its underside.
        c.center = Vec3(prev.max().x + static_cast<float>(dx) + width * 0.5f,
                        static_cast<float>(ceilInt(prev.max().y) + dy), 0.0f);
      } else {
        // With no previous platform the candidate starts near the cursor and takes its height from
        // the first ground box it overlaps in x. The y of 0 is provisional and stays only if no
        // ground lies there.
        c.center = Vec3(static_cast<float>(dx + cursor), 0.0f, 0.0f);
        for (const auto& s : source) {
          const float a0 = c.min().x, a1 = c.max().x, b0 = s->bounds.min().x, b1 = s->bounds.max().x;
          if (isOneLineIntersectingAnother(a0, a1, b0, b1) || isOneLineIntersectingAnother(b0, b1, a0, a1) ||
              isOneLineInsideOfAnother(a0, a1, b0, b1)) {
            c.center.y = static_cast<float>(ceilInt(s->bounds.max().y) + dy);
            break;
          }
        }
      }
      // The candidate is not in platforms_ yet, so it is not compared with itself. The
      // accessibility test also records accessibleFrom, which generateGround() reads afterwards
      // for the guides.
      if (tooCloseToOtherPlatforms(*candidate, platforms_) || !isAccessibleFromAnyOtherPlatform(*candidate, platforms_) ||
          !(c.max().x < static_cast<float>(limit))) {
        continue;
      }
      platforms_.push_back(candidate);
      ++placed;
      ++streak;
      cursor = trunc(c.max().x);
      previous = candidate;
      accepted = true;
    }
    // While a previous platform exists, candidates are placed from it and not from the cursor.
    // Moving the cursor still matters: after enough failed passes it exceeds the restart point,
    // which drops a chain that cannot go on.
    if (!accepted) cursor += kCursorStep;
  }
}

void P::addCollectibles() {
  const Vec3 size(0.5f);
  for (const auto& platform : platforms_) {
    // Colour is what tells platforms from the obstacle, car and finish boxes here. Floating
    // platforms qualify because they are given the first ground colour.
    if (!LevelGeneratorColorConfig::listed(platform->color, groundColors())) continue;
    const Bounds& b = platform->bounds;
    const float width = b.size().x;
    float s = 0.0f;
    while (true) {
      // s grows before either test, so skipping a cell still moves the walk on. Width 10 with
      // steps of 4 tries 4 and 8, then stops at 12.
      s += static_cast<float>(RandomUtils::getRange(distanceBetweenCollectiblesRange));
      if (s >= width) break;
      const IntVec2 cell(trunc(s + b.min().x), trunc(b.max().y) + 1);
      // With a left edge at 8.5, s = 3 gives cell 11, which is 2.5 away and skipped, while s = 4
      // gives cell 12, which is 3.5 away and passes that edge.
      if (tooCloseToHorizontalEdgeOfPlatform(cell, platforms_, kEdgeClearance)) continue;
      collectibles_.push_back(box(cell.toV3xy(), size, colorConfig->collectibleStackColor));
    }
  }
}

void P::showCubes() {
  // Without a template the boxes are still computed and can be read through the accessors.
  if (!cubeTemplate) return;
  const auto show = [&](const GeneratedPlatform& p) {
    engine::SceneObject* cube = engine::instantiate(*cubeTemplate, &transform());
    cube->transform().setLocalPosition(p.bounds.center);
    cube->transform().setLocalScale(p.bounds.size());
    if (auto* renderer = cube->getComponent<engine::MeshRenderer>(); renderer && renderer->material()) {
      renderer->material()->setColor(p.color);
    }
  };
  for (const auto& p : platforms_) show(*p);
  for (const auto& p : collectibles_) show(*p);
}

// A target with a lower top passes on the first distance alone, with no limit on the gap.
// Otherwise, from a box spanning 0 to 10 to one starting at 14 and 2 higher, the gap is 4, so 6
// must be below accessibleUnitsCount and 14 must exceed 0 + 2 * 3 + 5 = 11.
bool P::isAccessible(const Bounds& from, const Bounds& to, int accessibleUnitsCount, int maxAccessibleDeltaY) {
  if (to.min().x <= from.min().x + 5.0f) return false;
  if (to.max().y < from.max().y) return true;
  const float dy = to.max().y - from.max().y;
  // The min() makes the gap 0 when the spans overlap in x, instead of negative.
  const float gap = to.min().x - std::min(from.max().x, to.min().x);
  return dy <= static_cast<float>(maxAccessibleDeltaY) && gap + dy < static_cast<float>(accessibleUnitsCount) &&
         to.min().x > from.min().x + static_cast<float>(trunc(dy) * 3 + 5);
}

// Keeps the first match in list order, so ground is preferred to earlier floating platforms. The
// stored pointer is borrowed and lives only as long as the list's box does.
bool P::isAccessibleFromAnyOtherPlatform(GeneratedPlatform& platform, const Platforms& others) const {
  for (const auto& other : others) {
    if (isAccessible(other->bounds, platform.bounds, accessibleUnitsCount, maxAccessibleDeltaY)) {
      platform.accessibleFrom = other.get();
      return true;
    }
  }
  return false;
}

// Both axes must be near, so a platform may hang right over another if the vertical gap is larger
// than the y distance. A gap equal to the distance counts as too close.
bool P::tooClose(const Bounds& from, const Bounds& to) const {
  const auto near = [](float a0, float a1, float b0, float b1, int distance) {
    return isOneLineInsideOfAnother(a0, a1, b0, b1) || isOneLineIntersectingAnother(a0, a1, b0, b1) ||
           isOneLineCloseToAnotherByDistance(a0, a1, b0, b1, static_cast<float>(distance));
  };
  return near(from.min().x, from.max().x, to.min().x, to.max().x, minDeltaBetweenPlatforms.x) &&
         near(from.min().y, from.max().y, to.min().y, to.max().y, minDeltaBetweenPlatforms.y);
}

bool P::tooCloseToOtherPlatforms(const GeneratedPlatform& platform, const Platforms& others) const {
  return std::any_of(others.begin(), others.end(), [&](const auto& o) { return tooClose(platform.bounds, o->bounds); });
}

// Looks at x alone, so the edges of a platform far above or below rule a cell out too.
bool P::tooCloseToHorizontalEdgeOfPlatform(const IntVec2& p, const Platforms& platforms, float distanceThreshold) {
  const float x = static_cast<float>(p.x);
  return std::any_of(platforms.begin(), platforms.end(), [&](const auto& o) {
    return std::abs(x - o->bounds.min().x) < distanceThreshold || std::abs(x - o->bounds.max().x) < distanceThreshold;
  });
}

// True whichever span holds the other, and for equal spans.
bool P::isOneLineInsideOfAnother(float a0, float a1, float b0, float b1) {
  return (a0 <= b0 && a1 >= b1) || (a0 >= b0 && a1 <= b1);
}

// Asks only whether an end of a lies strictly inside b. Touching ends do not count, and a span b
// wholly inside a gives false, which is why callers add the swapped call or the containment test.
bool P::isOneLineIntersectingAnother(float a0, float a1, float b0, float b1) {
  return (b0 < a0 && a0 < b1) || (b0 < a1 && a1 < b1);
}

// For a from 0 to 4 and b from 6 to 9 the gap is 2, so a distance of 2 is enough. A span a that
// crosses the right end of b gives false; tooClose() has already caught that as an overlap.
bool P::isOneLineCloseToAnotherByDistance(float a0, float a1, float b0, float b1, float distance) {
  if (a0 >= b1 && a1 >= b1) return distance >= a0 - b1;
  if (a0 <= b1 && a1 <= b1) return distance >= b0 - a1;
  return false;
}

std::unique_ptr<engine::Texture2D> P::cropTexture(const engine::Texture2D& texture) {
  const int w = texture.width();
  const int h = texture.height();
  const engine::Color32 white{255, 255, 255, 255};
  // Compares alpha as well, so a transparent white pixel counts as content.
  const auto whiteColumn = [&](int x) {
    for (int y = 0; y < h; ++y)
      if (!(texture.getPixel32(x, y) == white)) return false;
    return true;
  };
  int left = 0;
  while (left < w && whiteColumn(left)) ++left;
  // The scan from the right needs no bound, because it runs only when the left scan has stopped at
  // a column that is not white.
  int right = 0;
  if (left == w) {
    left = 0;  // all white: no content to trim down to
  } else {
    while (whiteColumn(w - 1 - right)) ++right;
  }
  auto cropped = std::make_unique<engine::Texture2D>(w - left - right, h);
  for (int y = 0; y < h; ++y)
    for (int k = 0; k < w - left - right; ++k) cropped->setPixel(k, y, texture.getPixel(left + k, y));
  return cropped;
}

}  // namespace vandoly
