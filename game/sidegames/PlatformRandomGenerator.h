#pragma once
// An authoring command that invents a car and platform course in layout
// units (x along the course, y up): ground platforms stepping up and down,
// up to ten floating platforms each reachable from another, guide volumes
// for the computer-driven car before every climb, a red obstacle at the foot
// of every step up, the car's start, the finish ramp and collectible stacks.
// The boxes are shown as cubes in the legend's colours under this object.
//
// Ranges are (lower bound included, upper bound excluded). The command
// refuses, with one error and nothing made, settings on which it could not
// finish: no ground platform, no ground colour, a collectible step below 1
// or a range whose lower bound is above its upper one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "game/common/Generator.h"
#include "game/common/IntVec2.h"

namespace engine {
class SceneObject;
class Texture2D;
}  // namespace engine

namespace vandoly {

class LevelGeneratorColorConfig;

class PlatformRandomGenerator : public Generator {
 public:
  struct GeneratedPlatform {
    engine::Bounds bounds;
    engine::Color color;
    const GeneratedPlatform* accessibleFrom = nullptr;
  };
  using Platforms = std::vector<std::shared_ptr<GeneratedPlatform>>;

  engine::Ref<LevelGeneratorColorConfig> colorConfig;
  engine::Ref<engine::SceneObject> cubeTemplate;
  IntVec2 widthRange;
  IntVec2 heightRange;
  IntVec2 yDeltaBetweenPlatformsRange;
  IntVec2 xDeltaBetweenPlatformsRange;
  IntVec2 minDeltaBetweenPlatforms;
  int accessibleUnitsCount = 0;
  int maxAccessibleDeltaY = 0;
  int platformCount = 0;
  IntVec2 xDeltaBetweenGroundPlatformsRange;
  int numberOfGroundLevelChanges = 8;
  IntVec2 elevationChangeRange;
  IntVec2 distanceBetweenCollectiblesRange;
  int maxStepStreakCount = 4;

  void generate() override;
  // Every box of the last generation: platforms, obstacles, car, finish,
  // then the guide volumes. Collectibles are in `collectibles`.
  const Platforms& platforms() const { return platforms_; }
  const Platforms& guides() const { return aiGuidePlatforms_; }
  const Platforms& collectibles() const { return collectibles_; }
  // The floating phase's cursor at the start of each pass of the last run.
  const std::vector<int>& passCursors() const { return passCursors_; }

  std::shared_ptr<GeneratedPlatform> generatedPlatform(const IntVec2& range, const engine::Color& color) const;
  static int makeOdd(int i) { return i % 2 == 0 ? i + 1 : i; }
  static bool isAccessible(const engine::Bounds& from, const engine::Bounds& to, int accessibleUnitsCount,
                           int maxAccessibleDeltaY);
  bool isAccessibleFromAnyOtherPlatform(GeneratedPlatform& platform, const Platforms& others) const;
  bool tooClose(const engine::Bounds& from, const engine::Bounds& to) const;
  bool tooCloseToOtherPlatforms(const GeneratedPlatform& platform, const Platforms& others) const;
  static bool tooCloseToHorizontalEdgeOfPlatform(const IntVec2& p, const Platforms& platforms, float distanceThreshold);
  static bool isOneLineInsideOfAnother(float a0, float a1, float b0, float b1);
  static bool isOneLineIntersectingAnother(float a0, float a1, float b0, float b1);
  static bool isOneLineCloseToAnotherByDistance(float a0, float a1, float b0, float b1, float distance);
  // The image without its all-white columns at either edge; an all-white
  // image comes back whole.
  static std::unique_ptr<engine::Texture2D> cropTexture(const engine::Texture2D& texture);
  void savePlatformsToTexture(const Platforms&, const std::string&) {}

 private:
  // The reason the settings cannot make a course, if any.
  std::optional<std::string> refusal() const;
  void generateGround();
  void generateFloating();
  void addCollectibles();
  void showCubes();
  const std::vector<engine::Color>& groundColors() const;

  Platforms platforms_;
  Platforms aiGuidePlatforms_;
  Platforms collectibles_;
  std::vector<int> passCursors_;
};

}  // namespace vandoly
