// Every level-generation tool is known to content, with the commands an
// authoring run or a level binds.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

// Looks up each type by its registered name, builds a component from it, and then looks up the
// named operation. A type with several operations has a row for each, so RoadMeshCreator is found
// and built twice.
TEST(LevelToolTypesRegistered, EveryTypeAndEveryBoundOperation) {
  const struct {
    const char* type;
    const char* operation;  // "" for a type that content only places
  } cases[] = {
      {"LevelGenerator", "generate"},
      {"LevelGenerator", "clearGenerated"},
      {"LevelGeneratorColorConfig", ""},
      {"LevelGeneratorPlugin", ""},
      {"CarLevelGeneratorPlugin", ""},
      {"BalancePlatformLevelGeneratorPlugin", ""},
      {"DominoLevelGeneratorPlugin", ""},
      {"FanLevelGeneratorPlugin", ""},
      {"FinishRampLevelGeneratorPlugin", ""},
      {"RingLevelGeneratorPlugin", ""},
      {"StairsLevelGeneratorPlugin", ""},
      {"PlatformLevelGeneratorPlugin", ""},
      {"RedObstacleLevelGeneratorPlugin", ""},
      {"CarControlGuideLevelGeneratorPlugin", ""},
      {"SpringPlatformLevelGeneratorPlugin", ""},
      {"CollectibleLevelGeneratorPlugin", ""},
      {"PlatformRandomGenerator", "generate"},
      {"CollectibleRandomGenerator", "generate"},
      {"PathOrientationTransformer", "reset"},
      {"SnapToPathGenerator", "generate"},
      {"PathSnappable", ""},
      {"PathSceneTool", "TriggerManualUpdate"},
      {"RoadSurfaceDefinition", ""},
      {"BendwireHolder", "recreateMeshCollider"},
      {"RoadMeshCreator", "TriggerManualUpdate"},
      {"RoadMeshCreator", "TriggerUpdate"},
      {"CurvedRoadMeshCreator", "TriggerManualUpdate"},
      {"CurvedRoadMeshCreator", "build"},
  };
  for (const auto& c : cases) {
    // Names the failing row in the output, for example "LevelGenerator.generate", since all rows
    // share the same expectations.
    SCOPED_TRACE(std::string(c.type) + "." + c.operation);
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find(c.type);
    // The next line dereferences `type`, so an unknown name has to end the test here. Rows after
    // it are then not checked.
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->makeComponent(), nullptr);
    // A type without an operation is done once it has been found and built.
    if (*c.operation == '\0') continue;
    EXPECT_NE(type->findOperation(c.operation), nullptr);
  }
}

}  // namespace
}  // namespace vandoly
