/*
 * Collects red pixel areas while the picture is scanned and turns them into obstacles in the
 * generating step. The shapes wait in a list between the two steps, and the neighbouring cells of
 * each one decide which template is used. Platforms must already have their scene objects by then,
 * because only such shapes count as neighbours.
 */
#include "game/sidegames/RedObstacleLevelGeneratorPlugin.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

using R = RedObstacleLevelGeneratorPlugin;
using engine::Vec3;

const engine::TypeRegistration<R, LevelGeneratorPlugin> registration("RedObstacleLevelGeneratorPlugin", [](auto& t) {
  t.field("leaningObstacleTemplate", &R::leaningObstacleTemplate)
      .field("cylinderObstacelTemplate", &R::cylinderObstacelTemplate)
      .field("stairCylindersObstacelTemplate", &R::stairCylindersObstacelTemplate);
});

// A shape of this layer that became a platform.
const ScannedShape* platformAt(const TextureColorScanner& scanner, int x, int y) {
  const ScannedShape* shape = scanner.getTag(x, y);
  return shape && shape->generatedSceneObject ? shape : nullptr;
}

}  // namespace

void R::handleScanningStep(LevelGenerator::Context& context) {
  TextureColorScanner& scanner = *context.scanner;
  const auto& legend = context.levelGenerator.colorConfig;
  if (!legend || !(scanner.color() == legend->redObstacleColor)) return;
  std::vector<IntVec2> cells;
  scanner.fill(cells);
  shapes.push_back(std::make_unique<LevelGenerator::ScannedShape>(std::move(cells), scanner.color()));
}

void R::handleGeneratingStep(LevelGenerator::Context& context) {
  engine::Log::info("Generating red obstacles: " + std::to_string(shapes.size()));
  const IntVec2 car = context.carPixel();
  LevelGenerator& generator = context.levelGenerator;
  for (const auto& shape : shapes) {
    if (!(shape->color == generator.colorConfig->redObstacleColor)) continue;
    const ScannedShape* side = nullptr;
    const ScannedShape* ground = nullptr;
    // The cell to the right may give the side and the cell below the ground. If several platforms
    // touch the shape, the last one met wins.
    for (const IntVec2& c : shape->points) {
      if (const ScannedShape* s = platformAt(*context.scanner, c.x + 1, c.y)) side = s;
      if (const ScannedShape* g = platformAt(*context.scanner, c.x, c.y - 1)) ground = g;
    }
    // The exception leaves the loop, so the shapes after this one are not built.
    if (!ground) throw LevelGenerationError("Cannot recognize red obstacle's ground");
    const engine::Bounds b = ScannedShape::cellBounds(shape->points);
    // A single pixel with a platform on its right also passes this test and becomes a board, not a
    // cylinder.
    if (side && b.size().x <= 0.0f) {
      generateLeaning(*ground, *side, context);
      continue;
    }
    engine::Log::info("Generating obstacle " + LevelGenerator::text(b));
    const float cx = static_cast<float>(car.x);
    const float cy = static_cast<float>(car.y);
    if (b.size().x > 0.0f) {
      if (engine::SceneObject* row = generator.InstantiateTemplate(stairCylindersObstacelTemplate, context, true)) {
        // Picture x becomes scene z, and both axes are counted from the car's pixel. With the car
        // at (10, 5) and cells from (20, 6) to (22, 8), the row stands at y 0.5 and z 12.5, half a
        // cell beyond the outer cell centres.
        row->transform().setPosition({0.0f, b.min().y - 0.5f - cy, b.max().x + 0.5f - cx});
        engine::Vec3 scale = row->transform().localScale();
        // The bounds run between cell centres, so three rows measure 2 and one is added back.
        scale.y = b.size().y + 1.0f;
        row->transform().setLocalScale(scale);
      }
    } else if (b.size().y <= 0.0f) {
      if (engine::SceneObject* cylinder = generator.InstantiateTemplate(cylinderObstacelTemplate, context, true)) {
        cylinder->transform().setPosition({0.0f, b.center.y - 0.5f - cy, b.center.x - cx});
      }
    }
  }
}

// The tilt comes from the template's own rotation about x, and only the length is fitted to the
// rise.
void R::generateLeaning(const ScannedShape& ground, const ScannedShape& side, LevelGenerator::Context& context) {
  engine::SceneObject* board = context.levelGenerator.InstantiateTemplate(leaningObstacleTemplate, context, true);
  if (!board) return;
  engine::Transform& t = board->transform();
  const engine::Quat rotation = t.rotation();
  const float sideTop = side.bounds.max().y;
  const float groundTop = ground.bounds.max().y;
  const float angle = engine::math::toEuler(rotation).x * 3.14159265358979f / 180.0f;
  Vec3 scale = t.localScale();
  scale.z = 2.0f;
  // Dividing by the cosine makes the tilted board span the whole rise: a rise of 3 at 60 degrees
  // needs a length of 6.
  scale.y = (sideTop - groundTop) / std::cos(angle);
  t.setLocalScale(scale);
  // The offset from the board's centre to its upper edge on the negative z side, after rotation.
  // Subtracting it below brings that edge to the side platform's left face, 0.1 under its top.
  const Vec3 o = rotation * Vec3(0.0f, scale.y * 0.5f, scale.z * -0.5f);
  const Vec3 p(-o.x, sideTop - o.y - 0.1f, side.bounds.min().x - o.z);
  context.levelGenerator.place(*board, p, rotation);
}

}  // namespace vandoly
