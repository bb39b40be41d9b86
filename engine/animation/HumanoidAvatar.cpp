/*
 * Registers the humanoid bone map as a content asset and looks up bone paths in it.
 */
#include "engine/animation/HumanoidAvatar.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<HumanoidAvatar, Asset> registration("HumanoidAvatar", [](auto& t) {
  t.field("name", &HumanoidAvatar::name).field("bones", &HumanoidAvatar::bones);
});

}  // namespace

const std::string* HumanoidAvatar::pathOf(HumanBone bone) const {
  // The first entry wins if a bone is listed twice. The result points into `bones`, so changing
  // that vector can invalidate it.
  for (const HumanBoneMapping& m : bones)
    if (m.bone == bone) return &m.path;
  return nullptr;
}

}  // namespace engine
