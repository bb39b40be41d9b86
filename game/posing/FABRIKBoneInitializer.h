#pragma once
// Names the bones of a FABRIK chain for the level editor; generating it does
// nothing at run time.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/Generator.h"

namespace vandoly {

class FABRIKBoneInitializer : public Generator {
 public:
  std::vector<engine::Ref<engine::Transform>> bones;

  void generate() override {}
};

}  // namespace vandoly
