/*
 * Splits a layout texture into connected shapes and builds a directed graph of the platforms among
 * them. One pass over the scanner creates all shapes and nodes; a second pass over the node pairs
 * adds the links. The nodes point into shapes_ and at each other without owning anything, so both
 * lists must live and be replaced together.
 */
#include "game/sidegames/CollectibleRandomGenerator.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"
#include "game/sidegames/PlatformRandomGenerator.h"
#include "game/sidegames/TextureColorScanner.h"

namespace vandoly {
namespace {

using G = CollectibleRandomGenerator;

const engine::TypeRegistration<G, engine::Behaviour> registration("CollectibleRandomGenerator", [](auto& t) {
  t.field("texture", &G::texture)
      .field("platformColors", &G::platformColors)
      .field("accessibleUnitsCount", &G::accessibleUnitsCount)
      .field("maxAccessibleDeltaY", &G::maxAccessibleDeltaY)
      .operation("generate", &G::generate);
});

}  // namespace

void G::generate() {
  // Pointers taken from nodes() before this call become invalid. When the texture is missing, the
  // graph stays empty rather than keeping its previous content.
  shapes_.clear();
  nodes_.clear();
  if (!texture) {
    engine::Log::error("CollectibleRandomGenerator has no texture");
    return;
  }
  TextureColorScanner scanner(*texture);
  while (scanner.next()) {
    std::vector<IntVec2> cells;
    scanner.fill(cells);
    auto shape = std::make_unique<ScannedShape>(std::move(cells), scanner.color());
    // The tag is the address of the heap object, which stays the same when the unique_ptr moves
    // into shapes_.
    for (const IntVec2& c : shape->points) scanner.tag(c.x, c.y, shape.get());
    if (LevelGeneratorColorConfig::listed(shape->color, platformColors)) {
      nodes_.push_back(std::make_unique<PlatformNode>(PlatformNode{shape.get(), {}, {}}));
    }
    shapes_.push_back(std::move(shape));
  }
  for (const auto& a : nodes_) {
    // Ordered pairs are tested, so a reaching b and b reaching a are separate links, and one may
    // exist without the other. Linking has to wait until all the nodes exist.
    for (const auto& b : nodes_) {
      if (a != b && PlatformRandomGenerator::isAccessible(a->it->bounds, b->it->bounds, accessibleUnitsCount,
                                                         maxAccessibleDeltaY)) {
        a->to.push_back(b.get());
      }
    }
  }
}

}  // namespace vandoly
