#pragma once
// An authoring command that reads a finished layout texture and works out
// which of its platforms a car can reach from which.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/common/IntVec2.h"
#include "game/sidegames/ScannedShape.h"

namespace engine {
class Texture2D;
}

namespace vandoly {

class CollectibleRandomGenerator : public engine::Behaviour {
 public:
  struct PlatformNode {
    ScannedShape* it = nullptr;
    std::vector<IntVec2> collectiblePositions;
    std::vector<PlatformNode*> to;
  };

  engine::Ref<engine::Texture2D> texture;
  std::vector<engine::Color> platformColors;
  int accessibleUnitsCount = 0;
  int maxAccessibleDeltaY = 0;

  void generate();
  // The graph of the last run, one node per platform shape in scan order.
  const std::vector<std::unique_ptr<PlatformNode>>& nodes() const { return nodes_; }

 private:
  std::vector<std::unique_ptr<ScannedShape>> shapes_;
  std::vector<std::unique_ptr<PlatformNode>> nodes_;
};

}  // namespace vandoly
