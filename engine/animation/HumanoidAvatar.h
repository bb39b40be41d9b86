#pragma once
// A humanoid bone map: a shared content asset naming, for each humanoid bone
// a character has, the path of its transform below the animator's object.
// An animator with an avatar answers getBoneTransform(HumanBone).
//
// Content form:
//   { "name": "StickFigure",
//     "bones": [ { "bone": "Hips", "path": "Hips" },
//                { "bone": "Spine", "path": "Hips/Spine" }, ... ] }
#include <string>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/content/Asset.h"

namespace engine {

struct HumanBoneMapping {
  HumanBone bone = HumanBone::Hips;
  std::string path;
  static void describe(RecordBuilder<HumanBoneMapping>& r) {
    r.field("bone", &HumanBoneMapping::bone).field("path", &HumanBoneMapping::path);
  }
};

class HumanoidAvatar : public Asset {
 public:
  std::string name;
  std::vector<HumanBoneMapping> bones;

  // The path of a bone, or null when the map does not name it.
  const std::string* pathOf(HumanBone bone) const;
  // A humanoid map names at least the hips and the head.
  bool isHuman() const { return pathOf(HumanBone::Hips) && pathOf(HumanBone::Head); }
};

}  // namespace engine
